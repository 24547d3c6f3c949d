#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Fields.h"

namespace engine {

/// The curves of one rigid part. A channel without a curve is left at the part's resting value.
struct ClipTrack {
    std::optional<AnimationCurve> position;
    /// Degrees about z, then x, then y, as in scene files; they blend before they turn into a rotation, so a key may
    /// turn a part more than half round.
    std::optional<AnimationCurve> rotation;
    std::optional<AnimationCurve> scale;

    DESIGNER_FIELDS(position, rotation, scale)
};

/// A named moment of a clip that the game can listen to, such as a foot touching the floor.
struct ClipEvent {
    float time = 0;
    std::string name;

    DESIGNER_FIELDS(time, name)
};

/// Keyframed motion of the rigid parts under an object, read from assets/clips. Tracks are named by the path of the
/// part below the animated object ("Body/Head"; "." is the object itself).
class AnimationClip {
public:
    static constexpr std::string_view kFolder = "clips";
    /// A frame that steps over more whole loops than this raises the events of this many only.
    static constexpr int kMostLoopsAFrame = 4;

    /// Seconds; the last key or event when the file gives none.
    float Length() const { return length.value_or(0); }
    bool IsLooping() const { return loop; }
    const OrderedMap<std::string, ClipTrack>& Tracks() const { return tracks; }
    const std::vector<ClipEvent>& Events() const { return events; }

    /// The time within the clip after `playTime` seconds of play: wrapped when it loops, else held at the end.
    float LocalTime(double playTime) const;
    /// Calls `raise(event)` for every event that play passes in going from `from` to `to` seconds: those after
    /// `from`, or at it when `fromIncluded`, and up to `to`. Loops raise their events again each round.
    template <class Raise>
    void ForEventsBetween(double from, double to, bool fromIncluded, Raise&& raise) const;

    void Validate(const Node& source);

private:
    std::optional<float> length;
    bool loop = false;
    OrderedMap<std::string, ClipTrack> tracks;
    std::vector<ClipEvent> events;

    DESIGNER_FIELDS(length, loop, tracks, events)
};

template <class Raise>
void AnimationClip::ForEventsBetween(double from, double to, bool fromIncluded, Raise&& raise) const {
    if (events.empty() || to < from) return;
    const double span = Length();
    if (!loop || span <= 0) {
        for (const ClipEvent& event : events) {
            if ((event.time > from || (fromIncluded && event.time == from)) && event.time <= to) raise(event);
        }
        return;
    }
    const double firstRound = std::floor(from / span);
    const double lastRound = std::min(std::floor(to / span), firstRound + kMostLoopsAFrame);
    for (double round = firstRound; round <= lastRound; ++round) {
        for (const ClipEvent& event : events) {
            const double at = round * span + event.time;
            if ((at > from || (fromIncluded && at == from)) && at <= to) raise(event);
        }
    }
}

}  // namespace engine
