#pragma once

#include "engine/assets/Fields.h"

namespace engine {

// The parts that sounds and instruments are made of.

NAMED_ENUM(Wave, Sine, Square, Saw, Triangle, Noise);
NAMED_ENUM(FilterKind, LowPass, HighPass, BandPass);

/// One value, or a glide from the first to the second over a note: `880` or `[880, 1760]`.
struct Sweep {
    float from = 0;
    float to = 0;

    static Sweep FromData(const Node& node);
    /// Pitches and cutoffs glide evenly in octaves, as the ear hears them.
    float At(float progress) const;
};

/// Attack, decay and release in seconds; sustain is the level held after the decay.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    /// The level `time` seconds into a note held for `hold` seconds; 0 once its release is over.
    float At(float time, float hold) const;
    void Validate(const Node& source) const;

    DESIGNER_FIELDS(attack, decay, sustain, release)
};

struct SoundFilter {
    FilterKind kind = FilterKind::LowPass;
    /// In Hz.
    Sweep cutoff{1000, 1000};
    float resonance = 0.707f;

    void Validate(const Node& source) const;

    DESIGNER_FIELDS(kind, cutoff, resonance)
};

}  // namespace engine
