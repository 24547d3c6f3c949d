/*
 * Averages the frame times and switches multisampling off over the budget, then on again after
 * enough fast frames in a row.
 */
#include "engine/render/SamplePacer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kMilliseconds = 1000;
/// However often it comes back, multisampling waits no longer than this many times the first settling.
constexpr int kLongestSettling = 16;

}  // namespace

int SamplePacer::Next(float frameSeconds) {
    // Written as a negated comparison so that NaN is turned away too.
    if (wanted <= 0 || !(frameSeconds > 0) || frameSeconds > settings.stall) return Samples();
    if (framesSeen < settings.warmUpFrames) {
        ++framesSeen;
        return Samples();
    }
    // An average of 0 means none yet. After 40 ms, a frame of 24 ms gives 40 - 16 / 16 = 39 ms.
    average = average == 0 ? frameSeconds : average + (frameSeconds - average) * settings.smoothing;
    if (!reduced) {
        if (average <= settings.budget) return Samples();
        reduced = true;
        framesWithin = 0;
        // By default the wait runs 300, 600, 1200, 2400 and then stays at 4800 frames.
        settleFrames = settleFrames == 0 ? settings.settleFrames
                                         : std::min(settleFrames * 2, settings.settleFrames * kLongestSettling);
        if (!logged) {
            logged = true;
            Log::Info(fmt::format("Drawing without multisampling: frames take {:.0f} ms, over the budget of {:.0f} ms",
                                  average * kMilliseconds, settings.budget * kMilliseconds));
        }
        return Samples();
    }
    // A single frame with the average at or above the share starts the count again.
    framesWithin = average < settings.budget * settings.resumeShare ? framesWithin + 1 : 0;
    if (framesWithin >= settleFrames) reduced = false;
    return Samples();
}

}  // namespace engine
