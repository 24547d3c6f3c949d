/*
 * Measures in which frame each kind of wait lets its routine go on, how game time and real time
 * differ, and how often a condition is tested. Waiter notes the frame number before and after its
 * waits, and the tests compare the two. The last test covers Completion, whose awaiters are
 * resumed inside the call that answers and not by the passing of frames.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

/// In its first OnFrame, starts a routine that awaits what `make` gives and notes the frame in which it went on.
class Waiter : public Behaviour {
public:
    explicit Waiter(std::function<Wait()> make, int times = 1) : make(std::move(make)), times(times) {}

    void OnFrame() override {
        // OnFrame is called again in later frames, but the routine must start only once; -1 stands
        // for not started.
        if (startFrame >= 0) return;
        startFrame = Time::FrameCount();
        (void)Run();
    }

    Task<> Run() {
        // Each round asks for a new wait, so a repeated wait begins where the one before it ended.
        for (int i = 0; i < times; ++i) co_await make();
        endFrame = Time::FrameCount();
    }

    std::function<Wait()> make;
    int times;
    std::int64_t startFrame = -1;
    std::int64_t endFrame = -1;
};

struct WaitCase {
    const char* name;
    std::function<Wait()> make;
    int times;
    // Compared with endFrame - startFrame, so 0 means that the routine went on within the same
    // frame.
    int framesLater;  ///< after the frame in which the wait began
};

TEST(Wait, EachWaitGoesOnAtItsPointOfTheFrame) {
    // A wait of 0 seconds still costs a frame, while a condition that is already met costs none.
    // The first EndOfFrame is reached in the starting frame and the second a frame later. The wait
    // for frame 3 begins in frame 1, hence 2.
    const std::vector<WaitCase> cases = {
        {"NextFrame", [] { return NextFrame(); }, 1, 1},
        {"NextFrame twice", [] { return NextFrame(); }, 2, 2},
        {"EndOfFrame", [] { return EndOfFrame(); }, 1, 0},
        {"EndOfFrame twice", [] { return EndOfFrame(); }, 2, 1},
        {"Seconds(0)", [] { return Seconds(0); }, 1, 1},
        {"Seconds(0.09)", [] { return Seconds(0.09f); }, 1, 3},
        {"RealSeconds(0.09)", [] { return RealSeconds(0.09f); }, 1, 3},
        {"Until holding", [] { return Until([] { return true; }); }, 1, 0},
        {"While not holding", [] { return While([] { return false; }); }, 1, 0},
        {"Until at the end of the frame",
         [] { return Until([] { return Time::FrameCount() >= 3; }, ResumePoint::EndOfFrame); }, 1, 2},
        {"NextLoads", [] { return NextLoads(); }, 1, 1},
    };
    for (const WaitCase& test : cases) {
        // Each case gets its own sandbox, since the case that waits for frame 3 depends on where
        // the frame count begins.
        Sandbox sandbox;
        auto& waiter = Object::Create("Waiter").Add<Waiter>(test.make, test.times);
        sandbox.RunFrames(6);
        EXPECT_EQ(waiter.endFrame - waiter.startFrame, test.framesLater) << test.name;
    }
}

TEST(Wait, GameSecondsStandStillAtTimeScaleZeroButRealSecondsRun) {
    Sandbox sandbox;
    auto& game = Object::Create("Game").Add<Waiter>([] { return Seconds(0.1f); });
    auto& real = Object::Create("Real").Add<Waiter>([] { return RealSeconds(0.1f); });
    Time::SetScale(0);
    sandbox.RunFrames(10);
    // The end frame is still at its initial -1, so the wait for game seconds has not ended.
    EXPECT_EQ(game.endFrame, -1);
    EXPECT_GE(real.endFrame, 0);
    // The same wait goes on once game time moves again; it does not have to be started anew.
    Time::SetScale(1);
    sandbox.Run(0.2f);
    EXPECT_GE(game.endFrame, 0);
}

TEST(Wait, UntilIsTestedOnceAFrame) {
    Sandbox sandbox;
    int tests = 0;
    bool open = false;
    auto& waiter = Object::Create("Waiter").Add<Waiter>([&] {
        return Until([&] {
            ++tests;
            return open;
        });
    });
    sandbox.RunFrames(4);
    EXPECT_EQ(tests, 5) << "once at the start, then once in the routine pass of each frame";
    open = true;
    sandbox.RunFrames();
    // The condition turns true before the fifth frame and is seen in that frame's routine pass.
    EXPECT_EQ(waiter.endFrame, 5);
}

class Listener : public Behaviour {
public:
    Task<> Listen(Task<int> answer) {
        heard = co_await answer;
        ++times;
    }

    int heard = 0;
    int times = 0;
};

TEST(Completion, AwaitersGoOnInsideTheCallAndTheFirstAnswerCounts) {
    Sandbox sandbox;
    Completion<int> answer;
    auto& first = Object::Create("First").Add<Listener>();
    auto& second = Object::Create("Second").Add<Listener>();
    (void)first.Listen(answer.GetTask());
    (void)second.Listen(answer.GetTask());
    // Both listeners have to be resumed by this one call, as no frame runs before the checks.
    answer.Complete(4);
    EXPECT_EQ(first.heard, 4);
    EXPECT_EQ(second.heard, 4);
    // The task is already finished: this answer neither replaces the 4 nor wakes a listener again.
    answer.Complete(5);
    sandbox.RunFrames();
    EXPECT_EQ(first.times, 1);
    EXPECT_EQ(answer.GetTask().await_resume(), 4);

    auto& late = Object::Create("Late").Add<Listener>();
    (void)late.Listen(answer.GetTask());
    EXPECT_EQ(late.heard, 4) << "a finished task does not wait";
}

}  // namespace
