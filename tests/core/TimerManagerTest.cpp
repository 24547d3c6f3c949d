/*
 * Tests the timer manager's delays, loops and changes of the time scale, all on the single manager
 * that Instance returns. Actions note their names in a shared list, and sandbox time decides which
 * of them have come due. The time scale is global and the manager remembers an earlier value to go
 * back to, so the order of pause and recovery calls matters in several tests.
 */
#include "core/time/TimerManager.h"
#include "support/Sandbox.h"

namespace {

class TimerManagerTest : public testing::Test {
protected:
    // The scale is global state and some tests end with it at 0; left so, it could stop the timers
    // of the next test.
    void TearDown() override { engine::Time::SetScale(1); }

    Sandbox sandbox{{{"scenes/TransitionScene.yaml", "children:\n  Floor: {}\n"}}};
    // Taken after the sandbox is built, as the manager is an object in it. The reference is dead
    // once a test destroys the manager, so such a test must ask for Instance again.
    TimerManager& timers = TimerManager::Instance();
    std::vector<std::string> calls;
    // The closure copies the text but points to the fixture, so it may run as long as the fixture
    // exists.
    auto Note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(TimerManagerTest, IsOnePersistentManagerMadeAgainWhenDestroyed) {
    EXPECT_EQ(&TimerManager::Instance(), &timers);
    EXPECT_EQ(timers.GetObject().Name(), "(Singleton)UITimerManager");
    (void)timers.DelayInvoke(0.5f, Note("after the load"));
    const engine::Task<> load = engine::Scenes::Load("TransitionScene");
    ASSERT_TRUE(sandbox.RunUntil([&] { return !load.IsRunning(); }, 1));
    sandbox.Run(0.5f);
    EXPECT_THAT(calls, testing::ElementsAre("after the load"));
    EXPECT_EQ(&TimerManager::Instance(), &timers);

    timers.GetObject().Destroy();
    sandbox.RunFrames();
    TimerManager& again = TimerManager::Instance();
    EXPECT_TRUE(again.IsRunning());
    EXPECT_EQ(&again, &TimerManager::Instance());
}

TEST_F(TimerManagerTest, DelaysWaitWhileTheGameIsPausedButTheNextFrameComes) {
    (void)timers.DelayInvoke(0.5f, Note("delay"));
    const auto handle = timers.AddDelayInvoke(0.5f, Note("handle"));
    (void)timers.AddLoopInvoke(0, 0.2f, {Note("loop")});
    // The pause comes before the first frame, so the two delays lose no waiting time: the handle
    // still has its full 0.5 after two seconds.
    timers.ChangeTimeScale(0);
    (void)timers.NextFrame(Note("next"));
    sandbox.Run(2);
    EXPECT_THAT(calls, testing::ElementsAre("loop", "next"));  // the loop's first run needs no time to pass
    EXPECT_EQ(handle->WaitTime, 0.5f);

    calls.clear();
    timers.RecoveryTimeScale();
    // The 0.6 s cover both 0.5 s delays. The loop may run more than once in that time, so the
    // check asks for a superset and not for exact calls.
    sandbox.Run(0.6f);
    EXPECT_THAT(calls, testing::IsSupersetOf({"delay", "handle", "loop"}));
}

TEST_F(TimerManagerTest, ASecondPauseRemembersThePause) {
    timers.ChangeTimeScale(0);
    // The first call remembers 1 and sets 0; the second remembers that 0. Recovery therefore goes
    // back to 0, and InitTimeScale is needed to return to 1.
    timers.ChangeTimeScale(0);
    timers.RecoveryTimeScale();
    EXPECT_EQ(engine::Time::Scale(), 0);
    timers.InitTimeScale();
    EXPECT_EQ(engine::Time::Scale(), 1);
    // The temporary change does not touch the remembered value, so recovery gives 0 and not 1.
    timers.TempChangeTimeScale(0.5f);
    timers.RecoveryTimeScale();
    EXPECT_EQ(engine::Time::Scale(), 0);
}

TEST_F(TimerManagerTest, ALoopRunsWhenItsInitialTimeIsOverAndThenEveryInterval) {
    std::vector<std::int64_t> frames;
    const auto loop = timers.AddLoopInvoke(0, 0.1f, {[&] { frames.push_back(engine::Time::FrameCount()); }});
    const std::int64_t added = engine::Time::FrameCount();
    sandbox.RunFrames(10);
    // Every 0.1 s of 1/30 s frames: the first frame, then every third one, the excess dropped.
    EXPECT_THAT(frames, testing::ElementsAre(added + 1, added + 4, added + 7, added + 10));

    // Added and removed before a frame passes, so it must never run. Then the whole loop is
    // removed, and the count of four runs must stay.
    const int other = loop->AddHandle([&] { calls.push_back("other"); });
    loop->RemoveHandle(other);
    timers.RemoveLoopHandle(loop);
    sandbox.RunFrames(10);
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimerManagerTest, AClearedDelayRunsOutQuietlyAndLeavesTheList) {
    const auto delay = timers.AddDelayInvoke(0.1f, Note("cleared"));
    delay->ClearHandle();
    // Resetting to 1 replaces the wait of 0.1, so this delay is still pending after 0.2 s and has
    // run by 1.2 s.
    const auto reset = timers.AddDelayInvoke(0.1f, Note("reset"));
    reset->Reset(1);
    sandbox.Run(0.2f);
    EXPECT_TRUE(calls.empty());
    // The use count shows who still holds the delay: 1 is this test alone, 2 is the test and the
    // manager's list. Clearing the action thus does not keep the delay in the list once its time
    // is over.
    EXPECT_EQ(delay.use_count(), 1);
    EXPECT_EQ(reset.use_count(), 2);
    sandbox.Run(1);
    EXPECT_THAT(calls, testing::ElementsAre("reset"));
}

TEST_F(TimerManagerTest, AFaultyActionIsLoggedOnceAndTheOthersGoOn) {
    (void)timers.AddDelayInvoke(0, [] { throw std::runtime_error("broken popup"); });
    (void)timers.AddDelayInvoke(0, Note("after"));
    ExpectError("broken popup");
    // The count is taken before the frames run; a faulty action that stayed in the list would log
    // again in the second and third frame and add more than one.
    const int errors = engine::Log::ErrorCount();
    sandbox.RunFrames(3);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    EXPECT_THAT(calls, testing::ElementsAre("after"));
}

TEST_F(TimerManagerTest, AStoppedDelayNeverCalls) {
    const engine::Task<> delay = timers.DelayInvoke(0.2f, Note("stopped"));
    delay.Stop();
    sandbox.Run(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimerManagerTest, ABlendEndsEvenTowardAPauseAndRemembersItsLastButOneStep) {
    bool done = false;
    sandbox.RunFrames();  // the first step takes the last frame's time
    (void)timers.LerpTimeScale(1, 0, 0.5f, [&] { done = true; });
    EXPECT_LT(engine::Time::Scale(), 1);  // the first step comes inside the call
    ASSERT_TRUE(sandbox.RunUntil([&] { return done; }, 1));
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The manager holds the scale from before the final step to 0, so recovery after a blend
    // returns to a small positive value and not to the 1 it began with.
    const float lastButOne = timers.curTimeScale;
    EXPECT_GT(lastButOne, 0);
    timers.RecoveryTimeScale();
    EXPECT_EQ(engine::Time::Scale(), lastButOne);
}

}  // namespace
