/*
 * Checks written music from its text to its samples. Parse reads a recipe from YAML, Render turns
 * it into samples at the clip rate, and SignChanges and Loudness then measure pitch and silence
 * over a stretch of seconds. Tune supplies a score whose organ has no attack or release, so that
 * notes begin and end exactly on their beats. The last test goes through faulty scores and the
 * message that each one raises while it is being read.
 */
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesizer.h"
#include "support/Sandbox.h"

using engine::Pattern;
using engine::SoundRecipe;

namespace {

SoundRecipe Parse(const std::string& yaml) {
    SoundRecipe recipe;
    // The name given here is the one that errors carry in front of their line.
    engine::ReadFields(recipe, engine::Node::Parse(yaml, "Tune.yaml"));
    return recipe;
}

std::vector<float> Render(const SoundRecipe& recipe) {
    return engine::Synthesizer(engine::AudioClip::kSampleRate).Render(recipe);
}

// Turns a time into a sample index and drops any fraction. Render uses the same rate, so the index
// fits its samples.
std::size_t At(float seconds) { return static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate); }

/// Over a stretch of a pure tone: twice its frequency in Hz, times the seconds.
int SignChanges(const std::vector<float>& samples, float from, float to) {
    int changes = 0;
    // Starts one sample late, because each step compares a sample with the one before it. Zero
    // counts as not negative, so silence adds no changes.
    for (std::size_t index = At(from) + 1; index < At(to); ++index) {
        changes += (samples[index - 1] < 0) != (samples[index] < 0);
    }
    return changes;
}

float Loudness(const std::vector<float>& samples, float from, float to) {
    double sum = 0;
    for (std::size_t index = At(from); index < At(to); ++index) sum += samples[index] * samples[index];
    // The root mean square over the stretch, which must hold at least one sample.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(At(to) - At(from))));
}

/// An organ that sounds as long as a note is held, at 120 beats a minute: half a second a beat.
std::string Tune(const std::string& patterns, const std::string& play, const std::string& extra = "") {
    // The doubled braces become single ones in the YAML. The extra text lands on a line of its own
    // inside music, indented like its neighbours.
    return fmt::format(R"(
music:
  tempo: 120
  {}
  instruments:
    organ: [{{tune: 12, envelope: {{attack: 0, decay: 0, sustain: 1, release: 0}}}}]
  patterns: {}
  tracks: [{{instrument: organ, play: {}}}]
)",
                       extra, patterns, play);
}

}  // namespace

TEST(Score, ReadsNotesChordsHoldsAndRestsStepByStep) {
    const Pattern pattern = engine::ReadValue<Pattern>(
        engine::Node::Parse(R"({step: 0.5, notes: "C4+E4 - . x | Bb2 F#3 - -"})", "Tune.yaml"));
    // Eight steps of half a beat make 4 beats, two in each bar.
    EXPECT_EQ(pattern.beats, 4);
    EXPECT_EQ(pattern.bars, (std::vector<float>{2, 2}));
    ASSERT_EQ(pattern.events.size(), 4u);
    // Each entry is start, length and keys. The '-' after C4+E4 stretches the chord from 0.5 to 1
    // beat, '.' is a rest, and x, at step 4, is key 69. Bb2 starts the second bar at beat 2, and
    // two holds make F#3 last 3 * 0.5 = 1.5 beats.
    const std::vector<std::tuple<float, float, std::vector<float>>> expected = {
        {0, 1, {60, 64}}, {1.5f, 0.5f, {69}}, {2, 0.5f, {46}}, {2.5f, 1.5f, {54}}};
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(pattern.events[index].start, std::get<0>(expected[index]));
        EXPECT_EQ(pattern.events[index].length, std::get<1>(expected[index]));
        EXPECT_EQ(pattern.events[index].keys, std::get<2>(expected[index]));
    }
    EXPECT_FLOAT_EQ(Pattern::Frequency(69), 440);
    // Nine semitones below key 69: 440 * 2^(-9/12) is about 261.63.
    EXPECT_NEAR(Pattern::Frequency(60), 261.63f, 0.01f);
}

TEST(Score, PlaysEachNoteOnItsBeatAtItsPitchForAsLongAsItIsHeld) {
    // A3 held two beats, a beat's rest, then A4; the organ sounds an octave above what is written
    const auto samples = Render(Parse(Tune("{riff: {notes: \"A3 - . A4\"}}", "[riff*2]")));
    // Two passes of four beats at half a second each.
    ASSERT_EQ(samples.size(), At(4));
    // A3 is 220 Hz and sounds at 440 an octave up, which gives 880 changes in a second. The A4
    // below sounds at 880 Hz but lasts half a second, so its number is the same.
    EXPECT_NEAR(SignChanges(samples, 0, 1), 880, 2);
    // The stretch keeps a small distance from both ends of the rest, which runs from 1 to 1.5
    // seconds.
    EXPECT_EQ(Loudness(samples, 1.01f, 1.49f), 0);
    EXPECT_NEAR(SignChanges(samples, 1.5f, 2), 880, 2);
    EXPECT_NEAR(SignChanges(samples, 2, 3), 880, 2) << "the second pass follows the first";
}

TEST(Score, ALoopLastsItsLongestTrackAndFoldsItsTailOntoItsStart) {
    const SoundRecipe recipe = Parse(R"(
music:
  tempo: 120
  loop: true
  instruments:
    bell: [{envelope: {attack: 0, decay: 0, sustain: 1, release: 1}}]
  patterns:
    last: {notes: ". . . A4"}
    rest: {notes: ". . . ."}
  tracks:
    - {instrument: bell, play: [rest, last]}
    - {instrument: bell, play: [rest]}
)");
    // The first track has eight beats, or 4 seconds; the second has only four and does not shorten
    // the loop. The release after the last note adds nothing either.
    EXPECT_EQ(recipe.Duration(), 4);
    const auto samples = Render(recipe);
    ASSERT_EQ(samples.size(), At(4));
    // A4 sounds from 3.5 to 4 seconds and its release would last until 5, so that second is laid
    // over the first one of the loop.
    EXPECT_GT(Loudness(samples, 0, 0.9f), 0.1f) << "the release sounds at the start";
    EXPECT_EQ(Loudness(samples, 1.1f, 3.4f), 0);

    // A4 starts on the second beat and is held for two, so it ends after three beats, at 1.5
    // seconds. The rest after it is cut off.
    EXPECT_FLOAT_EQ(Parse(Tune("{riff: {notes: \". A4 - .\"}}", "[riff]")).Duration(), 1.5f)
        << "without a loop, the clip ends with its last note";
}

TEST(Score, AFaultyScoreNamesItsKey) {
    // B9 alone lies near 15804 Hz, but the organ plays it an octave higher, so the limit applies
    // to the pitch that sounds. The length is appended after the music block and is therefore a
    // key of the recipe itself.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {Tune("{a: {notes: \"H4 . . .\"}}", "[a]"), "'H4' is not a note"},
        {Tune("{a: {notes: \"A4 . - .\"}}", "[a]"), "step 3: '-' holds a note"},
        {Tune("{a: {notes: \"A4 . . | . . . .\"}}", "[a]"), "bar 1 holds 3 beats"},
        {Tune("{a: {notes: \"A4 . .\"}}", "[a]"), "not a whole number of bars"},
        {Tune("{a: {notes: \"\"}}", "[a]"), "at least one step"},
        {Tune("{a: {step: 0, notes: \"A4\"}}", "[a]"), "step"},
        {Tune("{a: {notes: \"A4 . . .\"}}", "[b]"), "no pattern is named 'b'"},
        {Tune("{a: {notes: \"A4 . . .\"}}", "[a*0]"), "name*times"},
        {Tune("{a: {notes: \"B9 . . .\"}}", "[a]"), "above 20000 Hz"},
        {Tune("{a: {notes: \"A4 . . .\"}}", "[a]", "loop: true") + "length: 2\n", "sets the length itself"},
        {Tune("{a: {notes: \"A4 . . .\"}}", "[a]", "tempo: 0"), "tempo"},
        {Tune("{a: {notes: \"A4 . . .\"}}", "[]", "loop: true"), "a loop needs a track"},
        {"music: {instruments: {a: [{}]}, patterns: {}, tracks: [{instrument: b, play: []}]}",
         "no instrument is named 'b'"},
        {"music: {instruments: {a: [{envelope: {sustain: 3}}]}, tracks: []}", "sustain"},
    };
    for (const auto& [yaml, problem] : faults) {
        SCOPED_TRACE(yaml);
        // Reading alone must raise the error, without any rendering, and one message has to hold
        // both the file name and the problem.
        EXPECT_THAT([&] { Parse(yaml); }, testing::ThrowsMessage<engine::DataError>(testing::AllOf(
                                              testing::HasSubstr("Tune.yaml:"), testing::HasSubstr(problem))));
    }
}
