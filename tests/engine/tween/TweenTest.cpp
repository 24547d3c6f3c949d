/*
 * Checks single tweens: when they read their start value, how they ease, loop and wait, and how
 * they end by completion, by a kill or with their object. Most tests start a tween, run the
 * sandbox for a stretch of time and compare the object's transform with a value worked out by
 * hand. Small behaviours stand in for a tintable object and for a routine that awaits a tween.
 */
#include "engine/tween/Tweens.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

/// A value with an alpha, as a sprite would have.
class Glow : public Behaviour, public Tintable {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    Color color{1, 1, 1, 1};
};

class Awaiter : public Behaviour {
public:
    // The tween handle is taken by value, so the coroutine holds its own copy while it waits.
    Task<> AwaitTween(Tween tween) {
        co_await tween;
        endFrame = Time::FrameCount();
    }

    // -1 means that the wait has not ended; frame counts are not negative.
    std::int64_t endFrame = -1;
};

class TweenTest : public testing::Test {
protected:
    float X() const { return box.LocalPosition().x; }

    Sandbox sandbox;
    Object& box = Object::Create("Box");
};

TEST_F(TweenTest, ReadsItsStartValueWhenItStartsAndEasesOutQuadByDefault) {
    Tweens::MoveLocal(box, Vec3{2, 0, 0}, 1);
    box.SetLocalPosition({1, 0, 0});
    sandbox.Run(0.5f);
    // Moved to 1 after the call, the box goes from 1 to 2. OutQuad is at 0.75 halfway, hence 1.75;
    // a start value of 0 would give 1.5.
    EXPECT_NEAR(X(), 1 + 0.75f, 1e-4f);
    sandbox.Run(0.6f);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FALSE(Tweens::IsTweening(box));
}

TEST_F(TweenTest, ADelayOfZeroFiresOnTheNextPassAndNeverInsideItsCall) {
    std::vector<std::int64_t> calls;
    Tweens::After(box, 0, [&] {
        calls.push_back(Time::FrameCount());
        Tweens::After(box, 0, [&] { calls.push_back(Time::FrameCount()); });
    });
    EXPECT_TRUE(calls.empty());
    sandbox.RunFrames(3);
    // The first call comes in frame 1. The one it schedules waits for frame 2, so a callback that
    // schedules itself anew cannot trap a frame in an endless loop.
    EXPECT_THAT(calls, testing::ElementsAre(1, 2));
}

TEST_F(TweenTest, LoopsRestartYoyoOrGoOn) {
    struct LoopCase {
        LoopType type;
        float at1_5;
        float atEnd;
    };
    // After 1.5 s the second round is half done: Restart is at 0.5 again, Yoyo is at 0.5 on its
    // way back to 0, and Incremental goes on from 1, so it is at 1.5.
    for (const LoopCase& test : {LoopCase{LoopType::Restart, 0.5f, 1}, LoopCase{LoopType::Yoyo, 0.5f, 0},
                                 LoopCase{LoopType::Incremental, 1.5f, 2}}) {
        // A new object for each case, so that each starts from 0.
        Object& object = Object::Create("Looping");
        Tween tween = Tweens::MoveLocal(object, Axis::X, 1, 1).SetEase(Ease::Linear).SetLoops(2, test.type);
        sandbox.Run(1.5f);
        EXPECT_NEAR(object.LocalPosition().x, test.at1_5, 1e-4f) << static_cast<int>(test.type);
        sandbox.Run(0.5f);
        EXPECT_NEAR(object.LocalPosition().x, test.atEnd, 1e-4f) << static_cast<int>(test.type);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Tween tween = Tweens::PunchScale(box, Vec3{0.5f}, 0.5f).SetLoops(-1);
    sandbox.Run(10);
    EXPECT_TRUE(tween.IsActive());
    // Completing works without a last loop to wait for.
    tween.Complete();
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1) << "a punch ends where it began";
}

TEST_F(TweenTest, RealTimeRunsAtTimeScaleZeroAndGameTimeWaits) {
    Object& other = Object::Create("Other");
    Tweens::MoveLocal(box, Axis::X, 1, 0.5f).SetRealTime();
    Tweens::MoveLocal(other, Axis::X, 1, 0.5f);
    // Set after both tweens were made: the scale is applied while they run.
    Time::SetScale(0);
    sandbox.Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 0);
}

TEST_F(TweenTest, RunsOnInactiveObjectsAndTakesSpeedsAndDelays) {
    box.SetActive(false);
    // 3 at 6 a second takes 0.5 s. The delay ends between two frames, and the rest of that frame counts.
    Tweens::MoveLocal(box, Vec3{3, 0, 0}, 6).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.45f);
    // 13 frames are 0.433 s, still within the delay of 0.45 s.
    sandbox.RunFrames(13);
    EXPECT_FLOAT_EQ(X(), 0);
    sandbox.RunFrames(7);
    // 20 frames are 0.667 s, so 0.217 s of movement at 6 a second gives 1.3.
    EXPECT_NEAR(X(), 6 * (20 * Sandbox::kFrame - 0.45f), 1e-4f);
    // The move ends at 0.45 + 0.5 = 0.95 s, before the 30 frames are over.
    sandbox.RunFrames(10);
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenTest, KillOrCompleteByTargetWithTheirCallbacks) {
    std::vector<std::string> calls;
    Tweens::MoveLocal(box, Axis::X, 1, 1).OnComplete([&] { calls.push_back("first completed"); }).OnKill([&] {
        calls.push_back("first ended");
    });
    Tweens::Scale(box, 2, 1).OnComplete([&] { calls.push_back("second completed"); });
    sandbox.Run(0.5f);
    const float x = X();
    // Both tweens on the box are counted, but only the first has an OnKill. A kill leaves the
    // values where they are and calls no OnComplete.
    EXPECT_EQ(Tweens::Kill(box), 2);
    sandbox.Run(1);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_THAT(calls, testing::ElementsAre("first ended"));

    calls.clear();
    Tweens::Scale(box, 3, 1).OnComplete([&] { calls.push_back("completed"); });
    // Completing, by contrast, jumps to the end value and calls OnComplete, without any frame
    // running.
    EXPECT_EQ(Tweens::Complete(box), 1);
    EXPECT_FLOAT_EQ(box.LocalScale().y, 3);
    EXPECT_THAT(calls, testing::ElementsAre("completed"));
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTargetOrItsBinding) {
    auto& owner = Object::Create("Owner").Add<Glow>();
    float value = 0;
    bool called = false;
    // The value belongs to the test, not to the owner, so it shows that the tween stops with its
    // target even though its setter would still work.
    Tweens::To<float>(
        owner, [&] { return value; }, [&](float v) { value = v; }, 1, 1)
        .OnComplete([&] { called = true; })
        .OnKill([&] { called = true; });
    Tweens::Fade(owner, 0, 1).OnKill([&] { called = true; });
    // This tween and the rotation below act on the box, which lives on; only the binding ties them
    // to the owner.
    Tweens::MoveLocal(box, Axis::X, 5, 1).BindTo(owner);
    auto& awaiter = Object::Create("Awaiter").Add<Awaiter>();
    (void)awaiter.AwaitTween(Tweens::Rotate(box, Vec3{0, 90, 0}, 1).BindTo(owner));
    sandbox.Run(0.5f);
    owner.GetObject().Destroy();
    // One frame lets the destruction take effect before the values are sampled.
    sandbox.RunFrames();
    const float seen = value;
    const float x = X();
    sandbox.Run(1);
    EXPECT_FLOAT_EQ(value, seen);
    EXPECT_FLOAT_EQ(X(), x);
    // Unlike an explicit kill, the loss of the target calls not even OnKill.
    EXPECT_FALSE(called);
    EXPECT_GE(awaiter.endFrame, 0) << "whoever awaits a dropped tween goes on";
}

TEST_F(TweenTest, ARoutineAwaitsATweensEnd) {
    auto& awaiter = Object::Create("Awaiter").Add<Awaiter>();
    (void)awaiter.AwaitTween(Tweens::Scale(box, Axis::Y, 2, 0.29f));
    sandbox.RunFrames(8);
    // 0.29 s is 8.7 frames, so the tween is still running after 8 and ends in the ninth.
    EXPECT_EQ(awaiter.endFrame, -1);
    sandbox.RunFrames();
    EXPECT_EQ(awaiter.endFrame, 9);
    EXPECT_FLOAT_EQ(box.LocalScale().y, 2);
}

TEST_F(TweenTest, FadesAndTintsReachTheirValues) {
    auto& glow = box.Add<Glow>();
    Tweens::Tint(glow, Color{1, 0, 0, 1}, 0.5f);
    // The delay lets the fade start when the tint is over, as both write the same colour.
    Tweens::Fade(glow, 0.25f, 1).SetDelay(0.5f);
    sandbox.Run(1.6f);
    // The fade changes the alpha alone and keeps the red that the tint reached.
    EXPECT_EQ(glow.color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(TweenTest, RotationsTurnToAnglesOrByThem) {
    Object& spinner = Object::Create("Spinner");
    Tweens::RotateBy(spinner, Vec3{0, 0, 270}, 1).SetEase(Ease::Linear);
    Tweens::RotateLocal(box, Vec3{0, 90, 0}, 1);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; 1 means equal.
    const auto same = [](Quat a, Quat b) { return std::abs(glm::dot(a, b)); };
    sandbox.Run(0.5f);
    // Half of 270 degrees is 135. The short way to the same end would be -90 degrees, with -45 at
    // this point.
    EXPECT_NEAR(same(spinner.LocalRotation(), FromEuler({0, 0, 135})), 1, 1e-4f);
    sandbox.Run(0.6f);
    EXPECT_NEAR(same(spinner.LocalRotation(), FromEuler({0, 0, 270})), 1, 1e-5f) << "by the long way round";
    EXPECT_NEAR(same(box.LocalRotation(), FromEuler({0, 90, 0})), 1, 1e-5f);
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyBegan) {
    box.SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(box, 0.5f, Vec3{1}, 10, 90);
    Tweens::PunchRotation(box, Vec3{0, 30, 0}, 0.5f);
    sandbox.Run(0.25f);
    // Checked in the middle, since a shake that did nothing would also pass the check at the end.
    EXPECT_GT(glm::length(box.LocalPosition() - Vec3{1, 2, 3}), 0);
    sandbox.Run(0.3f);
    EXPECT_NEAR(glm::length(box.LocalPosition() - Vec3{1, 2, 3}), 0, 1e-5f);
    // The forward direction shows that the punched rotation is back as well.
    EXPECT_NEAR(glm::dot(box.Forward(), kForward), 1, 1e-5f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndOthersGoOn) {
    ExpectError("spilled");
    bool other = false;
    // Made before the other one, and both are due in the same frame, so an error that escaped
    // could keep the second from running.
    Tweens::After(box, 0, [] { throw std::runtime_error("spilled"); });
    Tweens::After(box, 0, [&] { other = true; });
    sandbox.RunFrames();
    EXPECT_TRUE(other);
}

}  // namespace
