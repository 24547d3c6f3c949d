/*
 * Builds the conditions a routine can wait for, each a resume point paired with a test that is
 * asked when the scheduler reaches that point.
 */
#include "engine/async/Wait.h"

#include "engine/base/Time.h"

namespace engine {

bool Wait::IsOverAt(ResumePoint now) {
    if (now != point) return false;
    // A throwing test ends the wait: the exception is kept in error, and await_resume rethrows it
    // inside the routine.
    try {
        return isOver();
    } catch (...) {
        error = std::current_exception();
        return true;
    }
}

Wait NextFrame() {
    return Wait(ResumePoint::Routines, [frame = Time::FrameCount()] { return Time::FrameCount() > frame; });
}

Wait EndOfFrame() {
    // The scheduler never resumes a routine in the pass in which it began to wait, which gives the "next" case.
    return Wait(ResumePoint::EndOfFrame, [] { return true; });
}

Wait Seconds(float seconds) {
    // Both values are captured when the wait is built, so Seconds(0) still ends no earlier than
    // the next frame.
    return Wait(ResumePoint::Routines, [frame = Time::FrameCount(), end = Time::Now() + seconds] {
        return Time::FrameCount() > frame && Time::Now() >= end;
    });
}

Wait RealSeconds(float seconds) {
    return Wait(ResumePoint::Routines, [frame = Time::FrameCount(), end = Time::RealNow() + seconds] {
        return Time::FrameCount() > frame && Time::RealNow() >= end;
    });
}

Wait Until(std::function<bool()> condition, ResumePoint point) { return Wait(point, std::move(condition), true); }

Wait While(std::function<bool()> condition, ResumePoint point) {
    return Wait(point, [condition = std::move(condition)] { return !condition(); }, true);
}

Wait NextLoads() {
    return Wait(ResumePoint::Loads, [] { return true; });
}

}  // namespace engine
