/*
 * Turns a recipe into one buffer of mono samples. Render sizes the buffer from the recipe's
 * duration, lets AddLayer and AddScore break layers and music down into single notes, and scales
 * the finished mix if it is too loud. Both paths end in AddNote, which runs an oscillator through
 * an optional filter and an envelope and adds the result to what the buffer already holds. The
 * buffer must have its final size before the first note, since folding wraps around that size.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

/// Filter coefficients are worked out again this often, in samples, as the cutoff glides.
constexpr int kFilterUpdate = 32;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kSemitonesPerOctave = 12;
constexpr std::uint32_t kNoiseSeed = 0x9E3779B9u;

/// A two-pole filter with a cutoff that may change while it runs.
class Biquad {
public:
    // Sets the coefficients only and leaves the sample history alone, so a gliding cutoff does not
    // restart the filter. The cutoff is held just under half the sample rate, beyond which the
    // formulas no longer describe it: at 22050 Hz, a cutoff of 20000 becomes 10804.5.
    void Tune(const SoundFilter& filter, float cutoff, float sampleRate) {
        const float omega = kTwoPi * std::min(cutoff, sampleRate * 0.49f) / sampleRate;
        const float alpha = std::sin(omega) / (2 * filter.resonance);
        const float cosine = std::cos(omega);
        const float a0 = 1 + alpha;
        switch (filter.kind) {
            case FilterKind::LowPass:
                b0 = b2 = (1 - cosine) / 2 / a0;
                b1 = (1 - cosine) / a0;
                break;
            case FilterKind::HighPass:
                b0 = b2 = (1 + cosine) / 2 / a0;
                b1 = -(1 + cosine) / a0;
                break;
            case FilterKind::BandPass:
                b0 = alpha / a0;
                b1 = 0;
                b2 = -alpha / a0;
                break;
        }
        a1 = -2 * cosine / a0;
        a2 = (1 - alpha) / a0;
    }

    float Process(float in) {
        // The feedback terms are subtracted, which matches the signs Tune gives a1 and a2.
        const float out = b0 * in + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = in;
        y2 = y1;
        y1 = out;
        return out;
    }

private:
    // Until Tune is called, these coefficients pass the input through unchanged.
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Expects a phase in 0..1 and returns a level in -1..1. The triangle starts at its peak: phase 0
// gives 1, 0.25 gives 0 and 0.5 gives -1. Only noise ignores the phase and advances `noise`
// instead.
float Oscillate(Wave wave, float phase, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Noise:
            // xorshift: cheap, and the same on every machine
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / static_cast<float>(UINT32_MAX) * 2 - 1;
    }
    return 0;
}

}  // namespace

std::vector<float> Synthesizer::Render(const SoundRecipe& recipe) const {
    const auto count = static_cast<std::size_t>(std::ceil(recipe.Duration() * static_cast<float>(sampleRate)));
    std::vector<float> mix(count, 0.0f);
    for (const SoundLayer& layer : recipe.layers) AddLayer(layer, recipe.volume, mix, recipe.Loops());
    if (recipe.music) AddScore(*recipe.music, recipe.volume, mix, recipe.Loops());
    // The peak can be known only once every note is in the mix. A peak of 1.9 gives a scale of
    // 0.5, which keeps the balance between notes; a quieter mix is left as it is.
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    if (peak > kCeiling) {
        const float scale = kCeiling / peak;
        for (float& sample : mix) sample *= scale;
    }
    return mix;
}

void Synthesizer::AddLayer(const SoundLayer& layer, float gain, std::vector<float>& mix, bool fold) const {
    std::uint32_t seed = kNoiseSeed;
    for (int pass = 0; pass < layer.repeat; ++pass) {
        for (int note = 0; note < layer.NoteCount(); ++note) {
            const float start =
                layer.start + layer.PassStep() * static_cast<float>(pass) + layer.NoteStep() * static_cast<float>(note);
            const float semitones = layer.notes.empty() ? 0 : layer.notes[static_cast<std::size_t>(note)];
            AddNote(layer, semitones, start, gain * layer.volume, mix, fold, seed);
            // Moves on to another seed, so that repeated noise notes differ from each other.
            // AddNote takes the seed by value, so this sequence does not depend on how many
            // samples a note draws. Unsigned overflow wraps, as intended for such a generator.
            seed = seed * 1664525u + 1013904223u;
        }
    }
}

void Synthesizer::AddScore(const Score& score, float gain, std::vector<float>& mix, bool fold) const {
    const float beat = score.BeatSeconds();
    std::uint32_t seed = kNoiseSeed;
    for (const ScoreTrack& track : score.tracks) {
        const std::vector<InstrumentVoice>& voices = score.instruments.at(track.instrument);
        // Counted in beats and turned into seconds only when a note is added. Each track starts
        // again from 0, so tracks play side by side, whereas the seed runs on across them.
        float at = 0;
        for (const Cue& cue : track.play) {
            const Pattern& pattern = score.patterns.at(cue.pattern);
            for (int time = 0; time < cue.times; ++time) {
                for (const Pattern::Event& event : pattern.events) {
                    for (const InstrumentVoice& voice : voices) {
                        // a voice plays each note as a layer of one note, tuned from A4
                        SoundLayer note{.wave = voice.wave,
                                        .pitch = {Pattern::Frequency(Pattern::kKeyOfA4 + voice.tune.from),
                                                  Pattern::Frequency(Pattern::kKeyOfA4 + voice.tune.to)},
                                        .length = event.length * beat,
                                        .envelope = voice.envelope,
                                        .filter = voice.filter};
                        for (float key : event.keys) {
                            // The layer's pitch already holds the voice's tuning at A4, so only
                            // the distance from A4 is left to transpose: a key 12 above it doubles
                            // the frequency.
                            AddNote(note, key - Pattern::kKeyOfA4, (at + event.start) * beat,
                                    gain * track.volume * voice.volume, mix, fold, seed);
                            seed = seed * 1664525u + 1013904223u;
                        }
                    }
                }
                // The next pattern starts after this one's beats, even if its last notes are still
                // sounding.
                at += pattern.beats;
            }
        }
    }
}

void Synthesizer::AddNote(const SoundLayer& layer, float semitones, float start, float gain, std::vector<float>& mix,
                          bool fold, std::uint32_t seed) const {
    // Folding takes a remainder by the buffer's size, which must not be 0.
    if (mix.empty()) return;
    const auto rate = static_cast<float>(sampleRate);
    const float transpose = std::exp2(semitones / kSemitonesPerOctave);
    const float duration = layer.length + layer.envelope.release;
    const auto first = static_cast<std::size_t>(std::lround(start * rate));
    const auto samples = static_cast<std::size_t>(std::ceil(duration * rate));
    Biquad filter;
    // Xorshift can never leave 0, so the lowest bit is set to rule that state out.
    std::uint32_t noise = seed | 1u;
    float phase = 0;
    for (std::size_t index = 0; index < samples; ++index) {
        std::size_t target = first + index;
        // In a buffer of 100 samples, sample 130 lands on 30 when folding. The remainder also
        // handles a note longer than the whole clip, which wraps several times.
        if (target >= mix.size()) {
            if (!fold) break;
            target %= mix.size();
        }
        const float time = static_cast<float>(index) / rate;
        // Stays at 1 through the release, so pitch and cutoff rest at their final values there.
        // The length must be above 0, or the first sample would divide 0 by 0.
        const float progress = std::min(time / layer.length, 1.0f);
        float sample = Oscillate(layer.wave, phase, noise);
        // Adding up the phase step by step keeps the wave continuous while the pitch glides;
        // dropping the whole part keeps it in the range Oscillate expects.
        phase += layer.pitch.At(progress) * transpose / rate;
        phase -= std::floor(phase);
        if (layer.filter) {
            // Index 0 is a multiple too, so the filter is tuned before its first sample.
            if (index % kFilterUpdate == 0) filter.Tune(*layer.filter, layer.filter->cutoff.At(progress), rate);
            sample = filter.Process(sample);
        }
        mix[target] += sample * gain * layer.envelope.At(time, layer.length);
    }
}

}  // namespace engine
