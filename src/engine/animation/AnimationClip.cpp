/*
 * Checks and completes a clip once its fields are read, and maps running play time to a time
 * within the clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationClip::Validate(const Node& source) {
    float lastKey = 0;
    for (const auto& [path, track] : tracks) {
        for (const auto* curve : {&track.position, &track.rotation, &track.scale}) {
            if (*curve) lastKey = std::max(lastKey, (*curve)->EndTime());
        }
    }
    for (const ClipEvent& event : events) lastKey = std::max(lastKey, event.time);
    if (!length) length = lastKey;
    // Written as a negation so that a NaN length fails too.
    if (!(*length >= 0)) source["length"].Fail("a clip cannot be shorter than 0 seconds");

    const Node* eventNodes = source.Find("events");
    // These checks pair events[i] with the i-th item of the file, so they must run before the sort
    // below.
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].time < 0 || events[i].time > *length) {
            eventNodes->Items()[i].Fail("an event must lie within the clip");
        }
        if (events[i].name.empty()) eventNodes->Items()[i].Fail("an event needs a name");
    }
    // By time, and in file order among equals; a clip has a handful of events.
    for (std::size_t i = 1; i < events.size(); ++i) {
        for (std::size_t j = i; j > 0 && events[j - 1].time > events[j].time; --j) std::swap(events[j - 1], events[j]);
    }
}

float AnimationClip::LocalTime(double playTime) const {
    const double span = Length();
    if (span <= 0 || playTime <= 0) return 0;
    if (!loop) return static_cast<float>(std::min(playTime, span));
    // With a span of 2 seconds, a play time of 5 gives 1, and exactly 2 gives 0, the start of the
    // next round.
    return static_cast<float>(std::fmod(playTime, span));
}

}  // namespace engine
