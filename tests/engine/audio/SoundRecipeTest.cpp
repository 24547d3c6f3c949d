/*
 * Renders short YAML recipes to float samples and measures the result: peak, root mean square,
 * mean, sign changes and the step across a loop's seam. Most tests go from text to samples through
 * Parse and Render, with expected numbers that can be worked out by hand from the recipe. The
 * sounds on disk take another path: their finished 16-bit clips are measured, and their recipes
 * are read only to learn whether they loop.
 */
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesizer.h"
#include "support/Sandbox.h"

using engine::AudioClip;
using engine::SoundRecipe;

namespace {

SoundRecipe Parse(const std::string& yaml) {
    SoundRecipe recipe;
    engine::ReadFields(recipe, engine::Node::Parse(yaml, "Test.yaml"));
    return recipe;
}

std::vector<float> Render(const SoundRecipe& recipe) {
    return engine::Synthesizer(AudioClip::kSampleRate).Render(recipe);
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Root mean square over the half-open range [from, to). The range must not be empty, since the sum
// is divided by its length, and `to` may not exceed the sample count.
float Loudness(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t index = from; index < to; ++index) sum += samples[index] * samples[index];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

float Mean(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples) sum += sample;
    return static_cast<float>(sum / static_cast<double>(samples.size()));
}

/// How far a seam may stray from the clip's typical step and bend before it is heard as a click.
constexpr float kSeamTolerance = 4;

/// The root mean square of the clip's steps from sample to sample, and of the changes between those steps.
std::pair<float, float> Roughness(const std::vector<float>& samples) {
    double steps = 0;
    double bends = 0;
    // A bend needs three samples, so the walk starts at the third and the divisor is size - 2; the
    // clip must hold more than two. For 0, 1, 3 the one step counted is 2 and the one bend is 2 -
    // 1 = 1.
    for (std::size_t index = 2; index < samples.size(); ++index) {
        const double step = samples[index] - samples[index - 1];
        steps += step * step;
        bends +=
            (step - (samples[index - 1] - samples[index - 2])) * (step - (samples[index - 1] - samples[index - 2]));
    }
    const auto count = static_cast<double>(samples.size() - 2);
    return {static_cast<float>(std::sqrt(steps / count)), static_cast<float>(std::sqrt(bends / count))};
}

/// Twice the frequency, for a wave without noise.
int SignChanges(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int changes = 0;
    // Zero counts as positive, so -1, 0, 1 is one change and not two.
    for (std::size_t index = from + 1; index < to; ++index) changes += (samples[index - 1] < 0) != (samples[index] < 0);
    return changes;
}

}  // namespace

TEST(SoundRecipe, EveryShippedSoundIsCleanFromEndToEnd) {
    Sandbox game;
    const std::vector<std::string> addresses = engine::AssetFiles::List(AudioClip::kFolder);
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const AudioClip& clip = *engine::Asset<AudioClip>(address);
        std::vector<float> samples;
        for (std::int16_t sample : clip.Samples()) samples.push_back(static_cast<float>(sample) / 32767);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::ceil(clip.Length() * AudioClip::kSampleRate)));
        ASSERT_GT(samples.size(), 2u);
        EXPECT_GT(Peak(samples), 0.03f) << "audible";
        // The slack covers rounding to 16 bits, where one step is 1 / 32767, about 0.00003.
        EXPECT_LE(Peak(samples), engine::Synthesizer::kCeiling + 1e-4f);
        EXPECT_LT(std::abs(Mean(samples)), 0.005f) << "no offset";

        // a loop's seam is as smooth as the clip's own steps; anything else ends silent instead of clicking off
        const SoundRecipe recipe = Parse(*engine::AssetFiles::ReadText(fmt::format("sounds/{}.yaml", address)));
        const float last = samples.back();
        if (recipe.Loops()) {
            const std::size_t end = samples.size() - 1;
            const auto [step, bend] = Roughness(samples);
            EXPECT_LE(std::abs(samples.front() - last), kSeamTolerance * step + 1e-3f) << "the loop jumps";
            // Compares the step just after the seam with the step just before it, so a loop whose
            // ends meet but whose slope breaks still fails.
            EXPECT_LE(std::abs((samples[1] - samples[0]) - (last - samples[end - 1])), kSeamTolerance * bend + 1e-3f)
                << "the loop bends";
        } else {
            EXPECT_LT(std::abs(last), 0.01f) << "ends silent";
        }
    }
}

TEST(SoundRecipe, WavesSoundAtTheirPitch) {
    for (const char* wave : {"Sine", "Square", "Saw", "Triangle"}) {
        SCOPED_TRACE(wave);
        const auto samples = Render(Parse(fmt::format(
            "layers: [{{wave: {}, pitch: 440, length: 1, envelope: {{attack: 0, decay: 0, sustain: 1, release: 0}}}}]",
            wave)));
        ASSERT_EQ(samples.size(), 44100u);
        // 440 Hz crosses zero twice a cycle, 880 times in one second; the 2 allows for crossings
        // at the very ends.
        EXPECT_NEAR(SignChanges(samples, 0, samples.size()), 880, 2);
    }
}

TEST(SoundRecipe, SweepsNotesAndRepeatsFallWhereTheySay) {
    // from 200 Hz to 800 Hz, evenly in octaves: the last tenth sounds about 3.5 times as high as the first
    const auto sweep = Render(Parse("layers: [{pitch: [200, 800], length: 1, envelope: {sustain: 1, release: 0}}]"));
    // 4410 samples are a tenth of a second. The middles of the two stretches lie 0.9 s apart on a
    // sweep of two octaves per second, so the ratio is 2^1.8, about 3.48.
    const int low = SignChanges(sweep, 0, 4410);
    const int high = SignChanges(sweep, sweep.size() - 4410, sweep.size());
    EXPECT_NEAR(static_cast<float>(high) / static_cast<float>(low), 3.5f, 0.3f);

    // an octave up on the second note, and the pair played twice, half a second apart
    const auto run =
        Render(Parse("layers: [{pitch: 300, notes: [0, 12], length: 0.1, repeat: 2, every: 0.5,"
                     " envelope: {attack: 0, decay: 0, sustain: 1, release: 0}}]"));
    // The second pass starts at 0.5 s and plays two notes of 0.1 s, which ends the sound at 0.7 s.
    EXPECT_NEAR(static_cast<double>(run.size()), 0.7 * 44100, 2);
    EXPECT_NEAR(SignChanges(run, 0, 4410), 60, 2);
    EXPECT_NEAR(SignChanges(run, 4410, 8820), 120, 2);
    // The first pass ends at sample 8820 and the second begins at 22050; the range keeps inside
    // that gap.
    EXPECT_EQ(Loudness(run, 9000, 22000), 0) << "silent between the passes";
    EXPECT_NEAR(SignChanges(run, 22050, 26460), 60, 2);
}

TEST(SoundRecipe, ALoudMixIsTurnedDownRatherThanClipped) {
    const auto samples = Render(Parse(R"(
volume: 4
layers:
  - {wave: Square, pitch: 220, length: 0.2}
  - {wave: Saw, pitch: 331, length: 0.2}
  - {wave: Noise, length: 0.2}
)"));
    EXPECT_FLOAT_EQ(Peak(samples), engine::Synthesizer::kCeiling);
}

TEST(SoundRecipe, ALoopFoldsItsTailOntoItsStart) {
    // The layer plays from 0.9 s to 1 s and its release runs on to 1.2 s. The last 0.2 s wraps
    // round to samples 0 to 8820, so the result stays 44100 long instead of growing to 52920.
    const auto samples = Render(Parse("length: 1\nlayers: [{start: 0.9, length: 0.1, envelope: {release: 0.2}}]"));
    ASSERT_EQ(samples.size(), 44100u);
    EXPECT_GT(Loudness(samples, 0, 4410), 0.01f) << "the release sounds at the start";
    EXPECT_EQ(Loudness(samples, 9000, 39000), 0);
}

TEST(SoundRecipe, RendersTheSameEveryTime) {
    const SoundRecipe recipe =
        Parse("layers: [{wave: Noise, length: 0.1, filter: {kind: BandPass, cutoff: [300, 3000]}}]");
    EXPECT_EQ(Render(recipe), Render(recipe));
}

TEST(SoundRecipe, AFaultyRecipeNamesItsKey) {
    // Each pair holds a recipe with one fault and the text its message must contain. A misspelt
    // key such as `lenght` has to be refused, not skipped.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"layers: []", "layers"},
        {"layers: [{wave: Hum}]", "Hum"},
        {"layers: [{length: 0}]", "length"},
        {"layers: [{pitch: -5}]", "pitch"},
        {"layers: [{pitch: [1, 2, 3]}]", "pitch"},
        {"layers: [{repeat: 100000}]", "repeat"},
        {"layers: [{envelope: {sustain: 2}}]", "sustain"},
        {"layers: [{filter: {cutoff: 0}}]", "cutoff"},
        {"layers: [{lenght: 1}]", "lenght"},
        {"length: -1\nlayers: [{}]", "length"},
    };
    for (const auto& [yaml, key] : faults) {
        SCOPED_TRACE(yaml);
        EXPECT_THAT([&] { Parse(yaml); }, testing::ThrowsMessage<engine::DataError>(testing::AllOf(
                                              testing::HasSubstr("Test.yaml:"), testing::HasSubstr(key))));
    }
}
