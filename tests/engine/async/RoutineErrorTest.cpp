/*
 * Checks where an error goes that is thrown in a routine, by a failed completion or by the
 * condition of a wait. It is kept in the task and thrown again in whoever awaits it, link by link,
 * until Boiler's catching routines store its text in caught. If nobody has taken it by the end of
 * the frame, it is logged once and the task still holds it.
 */
#include <stdexcept>

#include "support/Sandbox.h"

using namespace engine;

namespace {

class Boiler : public Behaviour {
public:
    // With 0 frames the loop is skipped and the throw happens before the caller has the task, so
    // the error has to wait there for an awaiter.
    Task<int> Burst(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        throw std::runtime_error("boiler burst");
    }

    Task<> Watch(Task<int> other) {
        try {
            co_await other;
        } catch (const std::exception& error) {
            caught = error.what();
        }
    }

    /// Lets the error pass on to whoever awaits this one.
    Task<int> Relay(Task<int> other) { co_return co_await other; }

    // The condition is taken by value because the routine outlives the call that started it.
    Task<> WaitFor(std::function<bool()> condition) {
        try {
            co_await Until(std::move(condition));
        } catch (const std::exception& error) {
            caught = error.what();
        }
    }

    std::string caught;
};

class RoutineErrorTest : public testing::Test {
protected:
    Boiler& AddBoiler(const char* name) { return Object::Create(name).Add<Boiler>(); }

    Sandbox sandbox;
};

TEST_F(RoutineErrorTest, AnErrorReachesTheAwaiterThroughAChain) {
    // With 0 the source has failed before anyone awaits it; with 2 it fails while relay and
    // watcher are already waiting.
    for (int frames : {0, 2}) {
        Boiler& source = AddBoiler("Source");
        Boiler& relay = AddBoiler("Relay");
        Boiler& watcher = AddBoiler("Watcher");
        (void)watcher.Watch(relay.Relay(source.Burst(frames)));
        sandbox.RunFrames(3);
        EXPECT_EQ(watcher.caught, "boiler burst") << "after " << frames << " frames";
    }
}

TEST_F(RoutineErrorTest, AnErrorThatNoAwaiterTookByTheEndOfTheFrameIsLoggedOnce) {
    ExpectError("boiler burst");
    // Only the difference to this count matters, as earlier errors may be included in it.
    const int lines = Log::ErrorCount();
    Task<int> held = AddBoiler("Source").Burst(1);
    // The routine fails in the first of these frames; the others would show a repeated log line.
    sandbox.RunFrames(3);
    EXPECT_EQ(Log::ErrorCount() - lines, 1);
    EXPECT_THROW(held.await_resume(), std::runtime_error) << "the task still tells its error";
}

TEST_F(RoutineErrorTest, AFailedCompletionReachesItsAwaiter) {
    Completion<int> answer;
    Boiler& watcher = AddBoiler("Watcher");
    (void)watcher.Watch(answer.GetTask());
    answer.Fail(std::make_exception_ptr(std::runtime_error("no answer")));
    // No frame has run since Fail, so the watcher was resumed inside that call.
    EXPECT_EQ(watcher.caught, "no answer");
    answer.Complete(3);
    EXPECT_TRUE(answer.IsDone());
}

TEST_F(RoutineErrorTest, WhatAConditionThrowsIsThrownInTheRoutine) {
    Boiler& watcher = AddBoiler("Watcher");
    int tests = 0;
    (void)watcher.WaitFor([&] {
        // The condition is tested once at the start and once a frame, so the third test falls in
        // the second of the three frames.
        if (++tests == 3) throw std::runtime_error("gauge broke");
        return false;
    });
    sandbox.RunFrames(3);
    EXPECT_EQ(watcher.caught, "gauge broke");
}

}  // namespace
