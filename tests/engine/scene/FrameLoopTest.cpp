/*
 * Runs the application frame by frame and checks the order and timing of what happens inside a
 * frame. Behaviour hooks, routines and systems append their names to one shared list, which the
 * tests compare or count. The frame length is either given outright or is the sandbox's thirtieth
 * of a second, so the number of fixed steps can be worked out beforehand.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

using testing::ElementsAre;

/// Notes its frame hooks, and the delta each one saw.
class Stepper : public Behaviour {
public:
    explicit Stepper(std::vector<std::string>& lines) : lines(lines) {}

    void OnStart() override { lines.push_back("OnStart"); }
    // Within a fixed step Time::Delta() is the length of the step and not of the frame, and the
    // text records it.
    void OnFixedStep() override { lines.push_back(fmt::format("OnFixedStep {:.2f}", Time::Delta())); }
    void OnFrame() override { lines.push_back("OnFrame"); }
    void OnLateFrame() override { lines.push_back("OnLateFrame"); }

private:
    std::vector<std::string>& lines;
};

// The call runs it up to its first wait, so a test can start it and drop the task. The list is
// passed as a pointer and must outlive the routine.
Task<> NoteLoads(std::vector<std::string>* lines) {
    co_await NextLoads();
    lines->push_back("Loads");
}

// One routine marks two points of the same frame, since it goes on from the first wait to the
// second.
Task<> NoteRoutinePoints(std::vector<std::string>* lines) {
    co_await NextFrame();
    lines->push_back("Routines");
    co_await EndOfFrame();
    lines->push_back("EndOfFrame");
}

class FrameLoopTest : public testing::Test {
protected:
    void AddSystems() {
        // Only the first entry spells out std::pair; the element type of the list is deduced from
        // it and the other entries convert to it.
        for (auto [phase, name] : {std::pair{Phase::Input, "Input"},
                                   {Phase::Physics, "Physics"},
                                   {Phase::Tweens, "Tweens"},
                                   {Phase::Agents, "Agents"},
                                   {Phase::Animators, "Animators"},
                                   {Phase::Cameras, "Cameras"},
                                   {Phase::Presentation, "Presentation"}}) {
            sandbox.App().AddSystem(phase, [this, name = std::string(name)] { lines.push_back(name); });
        }
    }

    // Declared before the sandbox and so destroyed after it, because hooks and systems hold on to
    // it.
    std::vector<std::string> lines;
    Sandbox sandbox;
};

TEST_F(FrameLoopTest, PhasesAndHooksRunInTheOrderOfAFrame) {
    AddSystems();
    Object::Create("A").Add<Stepper>(lines);
    NoteLoads(&lines);
    NoteRoutinePoints(&lines);
    // 0.045 seconds hold two steps of 0.02, each followed by physics, with 0.005 left over.
    sandbox.App().RunFrame(0.045f);
    EXPECT_THAT(lines, ElementsAre("Input", "Loads", "OnStart", "OnFixedStep 0.02", "Physics", "OnFixedStep 0.02",
                                   "Physics", "OnFrame", "Routines", "Tweens", "Agents", "Animators", "OnLateFrame",
                                   "Cameras", "EndOfFrame", "Presentation"));
}

TEST_F(FrameLoopTest, FixedStepsFollowGameTimeAndCarryTheRemainder) {
    Object::Create("A").Add<Stepper>(lines);
    // 30 frames a second make 50 fixed steps a second: 5 in 3 frames.
    sandbox.RunFrames(3);
    // The first frame has 0.0333 for 1 step and leaves 0.0133, the second has 0.0467 for 2 and
    // leaves 0.0067, the third has 0.04 for 2 more. Dropping the remainders would give only 3.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnFixedStep 0.02"), 5);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnFrame"), 3);
}

TEST_F(FrameLoopTest, AtTimeScaleZeroFramesRunWithoutFixedSteps) {
    Object::Create("A").Add<Stepper>(lines);
    Time::SetScale(0);
    sandbox.RunFrames(4);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnFrame"), 4);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnFixedStep 0.02"), 0);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_FLOAT_EQ(Time::RealDelta(), Sandbox::kFrame);
    EXPECT_DOUBLE_EQ(Time::Now(), 0);
    EXPECT_EQ(Time::FrameCount(), 4);
}

TEST_F(FrameLoopTest, ALongStallIsClampedNotCaughtUp) {
    Object::Create("A").Add<Stepper>(lines);
    Time::SetScale(2);
    // The ten seconds are cut to kLongestFrame before the scale doubles them. 25 steps of 0.02 are
    // half a second of game time; without the cut there would be about 1000.
    sandbox.App().RunFrame(10);
    EXPECT_FLOAT_EQ(Time::RealDelta(), Time::kLongestFrame);
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * Time::kLongestFrame);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnFixedStep 0.02"), 25);

    // NaN compares false with everything, so an ordinary range check can let it through. It has to
    // count as no time at all, just as a negative delta does.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        sandbox.App().RunFrame(bad);
        EXPECT_EQ(Time::RealDelta(), 0) << bad;
    }
}

TEST_F(FrameLoopTest, VirtualClockAdvancesWithTheFrames) {
    const DateTime start = Time::UtcNow();
    sandbox.Run(3);
    EXPECT_NEAR(std::chrono::duration<double>(Time::UtcNow() - start).count(), 3, 1e-3);
    EXPECT_EQ(Time::LocalNow(), Time::UtcNow());
    sandbox.Restart();
    // A restart sets the virtual clock back to its starting moment, so tests do not inherit time
    // from an earlier run.
    EXPECT_EQ(Time::UtcNow(), start);
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(FrameLoopTest, ASystemThatThrowsIsLoggedAndTheOthersRun) {
    ExpectError("system broke");
    // Throws in an earlier phase than Presentation, so finding that name in the list shows that
    // the frame went on.
    sandbox.App().AddSystem(Phase::Tweens, [] { throw std::runtime_error("system broke"); });
    AddSystems();
    sandbox.RunFrames();
    EXPECT_THAT(lines, testing::Contains("Presentation"));
}

TEST_F(FrameLoopTest, AFrameCannotRunInsideAnother) {
    ExpectError("RunFrame was called from inside a frame");
    int frames = 0;
    sandbox.App().AddSystem(Phase::Tweens, [&] {
        ++frames;
        // If the nested call were let in, it would run this system again and never end.
        sandbox.App().RunFrame(Sandbox::kFrame);
    });
    sandbox.RunFrames();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(FrameLoopTest, PauseAndQuitAreRaisedOnce) {
    std::vector<std::string> events;
    Object& listener = Object::Create("Listener");
    sandbox.App().OnPause.Add(&listener, [&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
    sandbox.App().OnQuit.Add(&listener, [&] { events.push_back("quit"); });
    sandbox.App().SetPaused(true);
    sandbox.App().SetPaused(true);
    sandbox.App().SetPaused(false);
    sandbox.App().Quit();
    sandbox.App().Quit();
    EXPECT_THAT(events, ElementsAre("pause", "resume", "quit"));

    // Quit raises its event without setting the request flag, which RequestQuit sets.
    EXPECT_FALSE(sandbox.App().IsQuitRequested());
    sandbox.App().RequestQuit();
    EXPECT_TRUE(sandbox.App().IsQuitRequested());
}

}  // namespace
