#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/audio/Tone.h"

namespace engine {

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
    /// Played with the layers, from the clip's start.
    std::optional<Score> music;

    /// In seconds.
    float Duration() const;
    /// Whether the clip's tail folds onto its start.
    bool Loops() const { return length || (music && music->loop); }
    void Validate(const Node& source) const;

    DESIGNER_FIELDS(volume, length, layers, music)
};

}  // namespace engine
