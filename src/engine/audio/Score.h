#pragma once

#include <string>
#include <vector>

#include "engine/audio/Pattern.h"
#include "engine/audio/Tone.h"
#include "engine/base/OrderedMap.h"

namespace engine {

/// One oscillator of an instrument; an instrument sounds all of its voices for every note it plays.
struct InstrumentVoice {
    Wave wave = Wave::Sine;
    /// Semitones above the played note; `[12, 0]` glides down an octave onto it over the note.
    Sweep tune{0, 0};
    float volume = 1;
    Envelope envelope;
    std::optional<SoundFilter> filter;

    DESIGNER_FIELDS(wave, tune, volume, envelope, filter)
};

/// A pattern played a number of times over: `verse`, or `verse*4`.
struct Cue {
    std::string pattern;
    int times = 1;

    static Cue FromData(const Node& node);
};

/// An instrument playing patterns one after another, from the start of the music.
struct ScoreTrack {
    std::string instrument;
    float volume = 1;
    std::vector<Cue> play;

    DESIGNER_FIELDS(instrument, volume, play)
};

/// Music timed in beats: named instruments play named patterns, a track for each line of the music.
struct Score {
    /// Beats a minute.
    float tempo = 110;
    /// Every bar of every pattern holds this many beats, so that tracks stay in step.
    int beatsPerBar = 4;
    /// Makes the clip exactly as long as the longest track, and folds what sounds past its end back onto its start.
    bool loop = false;
    OrderedMap<std::string, std::vector<InstrumentVoice>> instruments;
    OrderedMap<std::string, Pattern> patterns;
    std::vector<ScoreTrack> tracks;

    float BeatSeconds() const { return 60 / tempo; }
    /// The longest track, in beats.
    float Beats() const;
    /// In seconds: the length of a loop, or else until the last note has died away.
    float Duration() const;
    void Validate(const Node& source) const;

    DESIGNER_FIELDS(tempo, beatsPerBar, loop, instruments, patterns, tracks)
};

}  // namespace engine
