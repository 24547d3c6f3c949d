/*
 * Holds all time in one clock that BeginFrame moves on and the other functions read. BeginFrame
 * caps the real time, scales it into game time and works out how many fixed steps that pays for.
 * While SetInFixedStep(true) holds, Delta reports the step length instead of the frame's. Start
 * puts everything back to zero, the time scale to 1.
 */
#include "engine/base/Time.h"

#include <cmath>
#include <ctime>

#include "engine/base/Static.h"

namespace engine::Time {

namespace {

struct Clock {
    std::optional<DateTime> virtualStart;
    double now = 0;
    double realNow = 0;
    /// Game time that fixed steps have yet to cover. Double, so that it does not drift over a long session.
    double unstepped = 0;
    std::int64_t frames = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool inFixedStep = false;
};

Static<Clock> clock;

}  // namespace

float Delta() { return clock->inFixedStep ? kFixedStep : clock->delta; }
float RealDelta() { return clock->realDelta; }
double Now() { return clock->now; }
double RealNow() { return clock->realNow; }
std::int64_t FrameCount() { return clock->frames; }
float Scale() { return clock->scale; }

// Negative, infinite and NaN scales become 0, which stops game time while real time runs on.
void SetScale(float scale) { clock->scale = std::isfinite(scale) && scale > 0 ? scale : 0; }

DateTime UtcNow() {
    if (clock->virtualStart) {
        // The virtual date advances with capped real frame time, so it ignores the time scale and
        // stands still within a frame.
        return *clock->virtualStart + std::chrono::round<TimeSpan>(std::chrono::duration<double>(clock->realNow));
    }
    return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
}

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    if (clock->virtualStart) return utc;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the number of seconds east of UTC, daylight saving included.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

namespace detail {

void Start(std::optional<DateTime> virtualStart) {
    *clock = Clock{};
    clock->virtualStart = virtualStart;
}

int BeginFrame(float realSeconds) {
    Clock& c = *clock;
    // An infinite or NaN duration counts as 0, not as the longest frame.
    const float real = std::isfinite(realSeconds) && realSeconds > 0 ? std::min(realSeconds, kLongestFrame) : 0;
    ++c.frames;
    c.realDelta = real;
    c.delta = real * c.scale;
    c.realNow += real;
    c.now += c.delta;
    c.unstepped += c.delta;
    int steps = 0;
    // The remainder waits for later frames: 0.05 s gives 2 steps and leaves about 0.01. At scale 1
    // the longest frame, 0.25 s, gives at most 13 steps, remainder included.
    while (c.unstepped >= kFixedStep) {
        c.unstepped -= kFixedStep;
        ++steps;
    }
    return steps;
}

void SetInFixedStep(bool inside) { clock->inFixedStep = inside; }

}  // namespace detail
}  // namespace engine::Time
