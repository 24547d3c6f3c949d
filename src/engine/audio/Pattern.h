#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace engine {

/// A few bars of music written as text, one token a step: `C4` a note, `C4+E4+G4` a chord, `x` a hit of an unpitched
/// voice, `-` holds what sounds one step longer, `.` rests, and `|` marks a bar. Read from `{step: 0.5, notes: "..."}`,
/// where `step` is in beats.
struct Pattern {
    /// Notes struck together; a chord is one event.
    struct Event {
        /// In beats from the pattern's start.
        float start = 0;
        /// In beats, holds included.
        float length = 0;
        /// Key numbers: 69 is A4 at 440 Hz, one a semitone.
        std::vector<float> keys;
    };

    static constexpr float kKeyOfA4 = 69;
    /// The key that `x` strikes.
    static constexpr float kHitKey = kKeyOfA4;

    float step = 1;
    std::vector<Event> events;
    /// In beats: every step counts, rests and holds too.
    float beats = 0;
    /// The length in beats of each bar between marks; empty when the text has no `|`.
    std::vector<float> bars;

    static Pattern FromData(const Node& node);
    /// The key number of a note name such as `C4`, `F#3` or `Bb2`; none for anything else.
    static std::optional<float> KeyOf(std::string_view name);
    /// In Hz, of a key number; keys between the whole ones detune.
    static float Frequency(float key);
};

}  // namespace engine
