#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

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

    DESIGNER_FIELDS(attack, decay, sustain, release)
};

struct SoundFilter {
    FilterKind kind = FilterKind::LowPass;
    /// In Hz.
    Sweep cutoff{1000, 1000};
    float resonance = 0.707f;

    DESIGNER_FIELDS(kind, cutoff, resonance)
};

/// A voice of a recipe: one note, or a run of notes, played one or more times.
struct SoundLayer {
    Wave wave = Wave::Sine;
    /// In Hz; a noise layer ignores it.
    Sweep pitch{440, 440};
    /// Seconds from the start of the clip.
    float start = 0;
    /// Seconds each note is held, before its release.
    float length = 0.1f;
    float volume = 1;
    Envelope envelope;
    std::optional<SoundFilter> filter;
    /// Semitones above the pitch, played one after another; none plays the pitch once.
    std::vector<float> notes;
    /// Seconds from one note to the next; 0 puts them back to back.
    float step = 0;
    int repeat = 1;
    /// Seconds from one pass to the next; 0 puts them back to back.
    float every = 0;

    float NoteStep() const { return step > 0 ? step : length; }
    int NoteCount() const { return notes.empty() ? 1 : static_cast<int>(notes.size()); }
    float PassStep() const { return every > 0 ? every : NoteStep() * static_cast<float>(NoteCount()); }
    /// When its last note has died away.
    float End() const;

    DESIGNER_FIELDS(wave, pitch, start, length, volume, envelope, filter, notes, step, repeat, every)
};

/// How a sound is made, read from a file of assets/sounds.
struct SoundRecipe {
    float volume = 1;
    /// Makes the clip exactly this long, and folds what sounds past it back onto its start, so that it loops without
    /// a seam. Without it the clip lasts until its last note has died away.
    std::optional<float> length;
    std::vector<SoundLayer> layers;

    /// In seconds.
    float Duration() const;
    void Validate(const Node& source) const;

    DESIGNER_FIELDS(volume, length, layers)
};

}  // namespace engine
