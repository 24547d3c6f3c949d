#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace engine {

/// Something to `co_await`: a condition that is tested once a frame. What the test throws is thrown in the routine.
class [[nodiscard]] Wait {
public:
    Wait(ResumePoint point, std::function<bool()> isOver, bool testAtOnce = false)
        : isOver(std::move(isOver)), point(point), testAtOnce(testAtOnce) {}

    bool await_ready() const { return testAtOnce && isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) {
        awaiter.promise().outcome->Suspend(*this);
    }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
    }

    bool IsOverAt(ResumePoint now);

private:
    std::function<bool()> isOver;
    std::exception_ptr error;
    ResumePoint point;
    bool testAtOnce;
};

Wait NextFrame();
/// The end of this frame, or of the next when this one is already ending.
Wait EndOfFrame();
/// Game time. Never ends in the frame in which it began.
Wait Seconds(float seconds);
/// Untouched by the time scale.
Wait RealSeconds(float seconds);
/// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition, ResumePoint point = ResumePoint::Routines);
Wait While(std::function<bool()> condition, ResumePoint point = ResumePoint::Routines);
/// The next time that finished loads are handed out.
Wait NextLoads();

}  // namespace engine
