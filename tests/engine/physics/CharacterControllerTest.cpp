/*
 * Walks a character controller into walls, steps and corners and checks where it ends up and what
 * velocity it reports. Move() acts at once, without waiting for a frame, so a test may make many
 * moves within one frame. Velocity() is the distance really covered divided by Time::Delta(), so
 * tests that read a speed run a frame first. Depth() measures with PushOut whether the walker has
 * entered a solid, and Walk() asks it after every move.
 */
#include "PhysicsFixture.h"

using namespace engine;

namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    /// How far the walker reaches into the solid; 0 when it stays clear of it.
    static float Depth(const CharacterController& walker, const Object& solid) {
        // PushOut sees the walker as an upright circle in x and z with a bottom and a top, so a
        // solid it merely stands on gives no push and counts as 0.
        const Shape shape = walker.WorldShape();
        const auto push = PushOut(solid.Get<Collider>()->WorldShape(), {shape.center.x, shape.center.z}, shape.radius,
                                  shape.Bottom(), shape.Top());
        return push ? push->depth : 0;
    }

    /// Walks `frames` frames at `speed` units a second, checking after each that no wall was entered.
    void Walk(CharacterController& walker, Vec3 direction, int frames, const std::vector<Object*>& walls,
              float speed = 5) {
        // This frame sets the Time::Delta() that velocities are measured by. The moves below then
        // follow one another without further frames.
        sandbox.RunFrames(1);
        for (int i = 0; i < frames; ++i) {
            // The direction is normalized, so {1, 0, 1} is walked at the same speed as {1, 0, 0}.
            walker.Move(Normalized(direction) * speed * Sandbox::kFrame);
            // A failed ASSERT leaves Walk() but not the test that called it, whose later checks
            // still run.
            for (const Object* wall : walls) ASSERT_LE(Depth(walker, *wall), 0) << "frame " << i;
        }
    }
};

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    Object& wall = Wall({-10, 0, 2}, {10, 0, 2});
    CharacterController& walker = Walker({0, 0, 0});
    Walk(walker, {1, 0, 1}, 60, {&wall});
    const Vec3 at = walker.GetObject().Position();
    // The walker's centre stops at 2 - 0.22 - 0.3 = 1.48: half the wall's thickness and its own
    // radius short of the wall's middle line.
    EXPECT_NEAR(at.z, 2 - kWallThickness / 2 - kWalkerRadius, 1e-3f) << "against the wall";
    EXPECT_GT(at.x, 5) << "it went on sideways";
    EXPECT_NEAR(walker.Velocity().z, 0, 1e-3f);
    // At 45 degrees the speed of 5 splits into two parts of about 3.54. The wall takes the one
    // towards it and leaves the other.
    EXPECT_NEAR(walker.Velocity().x, 5 / std::sqrt(2.0f), 1e-2f) << "the part along the wall is kept";
}

TEST_F(CharacterControllerTest, StopsInACornerWithoutEnteringEitherWall) {
    Object& back = Wall({-5, 0, 2}, {5, 0, 2});
    Object& side = Wall({2, 0, -5}, {2, 0, 5});
    Object& turned = Wall({-2, 0, 0}, {0, 0, -2});
    CharacterController& walker = Walker({0, 0, 0});
    Walk(walker, {1, 0, 1}, 90, {&back, &side, &turned});
    // Pressing on at another angle must not let it slide out of the corner or creep into a wall.
    Walk(walker, {1, 0, 0.2f}, 30, {&back, &side, &turned});
    const Vec3 at = walker.GetObject().Position();
    EXPECT_NEAR(at.x, 2 - kWallThickness / 2 - kWalkerRadius, 1e-3f);
    EXPECT_NEAR(at.z, 2 - kWallThickness / 2 - kWalkerRadius, 1e-3f);
    EXPECT_EQ(walker.Velocity(), Vec3{0}) << "pressing into a corner is standing still";

    // The turned wall runs diagonally from (-2, 0) to (0, -2), so this walk meets it head-on and
    // there is no way to slide.
    Walk(walker, {-1, 0, -1}, 60, {&back, &side, &turned});
    EXPECT_GT(walker.GetObject().Position().z, -2) << "the turned wall held it";
}

TEST_F(CharacterControllerTest, ALongMoveDoesNotPassThroughAThinWall) {
    Object& wall = Box("Wall", {0, 1, 2}, {10, 2, 0.05f}, false);
    CharacterController& walker = Walker({0, 0, 0});
    // One move of 6 would end far behind the wall, which is 0.05 thick, so looking for contact at
    // the end point alone would miss it.
    walker.Move({0, 0, 6});
    EXPECT_LT(walker.GetObject().Position().z, 2);
    EXPECT_LE(Depth(walker, wall), 0);
}

TEST_F(CharacterControllerTest, VelocityIsExactlyZeroAtRest) {
    CharacterController& walker = Walker({0, 0, 0});
    sandbox.RunFrames(1);
    walker.Move({0.1f, 0, 0});
    EXPECT_NEAR(walker.Velocity().x, 0.1f / Time::Delta(), 1e-3f);
    for (const Vec3& small : {Vec3{0}, Vec3{0.0009f, 0, 0}, Vec3{0, 0, -0.0005f}}) {
        // A real move comes before each tiny one so that there is a velocity to lose. Without it a
        // zero could simply be left over from the round before.
        walker.Move({0.1f, 0, 0});
        const Vec3 before = walker.GetObject().Position();
        walker.Move(small);
        EXPECT_EQ(walker.Velocity(), Vec3{0}) << small.x << " " << small.z;
        EXPECT_EQ(walker.GetObject().Position(), before) << "a move that small is not made";
    }
}

TEST_F(CharacterControllerTest, StandsOnTheFloorAndFallsToIt) {
    CharacterController& walker = Walker({0, 2, 0});
    EXPECT_FALSE(walker.IsGrounded());
    walker.Move({0, -1, 0});
    EXPECT_NEAR(walker.GetObject().Position().y, 1, 1e-5f);
    // The fall is cut off at the floor, while the sideways part of the same move is made in full.
    walker.Move({0.5f, -5, 0});
    EXPECT_EQ(walker.GetObject().Position(), Vec3(0.5f, Physics::kFloorHeight, 0));
    EXPECT_TRUE(walker.IsGrounded());
    walker.Move({0, -1, 0});
    EXPECT_EQ(walker.Velocity(), Vec3{0}) << "pressing down on the floor goes nowhere";
}

TEST_F(CharacterControllerTest, OnlyBlockingSolidsInReachStopIt) {
    struct Case {
        const char* what;
        Vec3 center;
        Vec3 size;
        bool trigger;
        bool blocking;
        bool stops;
    };
    // The walker is 1.8 tall. The step rises to 0.6 and stops it, the mat's top at 0.01 does not,
    // and the beam begins at 2.5, above its head.
    const Case cases[] = {
        {"a wall", {0, 1, 2}, {4, 2, 0.4f}, false, true, true},
        {"a low step", {0, 0.3f, 2}, {4, 0.6f, 0.4f}, false, true, true},
        {"a mat on the floor", {0, 0.005f, 2}, {4, 0.01f, 0.4f}, false, true, false},
        {"a beam overhead", {0, 3, 2}, {4, 1, 0.4f}, false, true, false},
        {"a trigger", {0, 1, 2}, {4, 2, 0.4f}, true, true, false},
        {"a solid that lets walkers by", {0, 1, 2}, {4, 2, 0.4f}, false, false, false},
    };
    for (const Case& test : cases) {
        Object& solid = Box(test.what, test.center, test.size, test.trigger);
        solid.Get<BoxCollider>()->SetBlocking(test.blocking);
        CharacterController& walker = Walker({0, 0, 0});
        // Thirty moves of 0.2 add up to 6, well past the solid at z = 2 unless it blocks the way.
        for (int i = 0; i < 30; ++i) walker.Move({0, 0, 0.2f});
        EXPECT_EQ(walker.GetObject().Position().z < 2, test.stops) << test.what;
        // Solid and walker both go, and a frame passes, so that the next case starts at the same
        // place without them.
        solid.Destroy();
        walker.GetObject().Destroy();
        sandbox.RunFrames(1);
    }
}

TEST_F(CharacterControllerTest, WhatItCarriesAndWhatIsDroppedNeverBlockIt) {
    CharacterController& walker = Walker({0, 0, 0});
    // The crate reaches from z = 0.3 to 0.7, right in front of the walker, and would stop it at
    // once if it were not its child.
    Object& crate = Box("Crate", {0, 1, 0.5f}, Vec3{0.4f}, false);
    crate.SetParent(&walker.GetObject());
    Object& bill = Box("Bill", {0, 0.02f, 2}, {0.5f, 0.04f, 0.25f}, false);
    bill.Add<DroppedBody>();
    for (int i = 0; i < 20; ++i) walker.Move({0, 0, 0.2f});
    // Twenty moves of 0.2 make 4, so not even a part of one was lost.
    EXPECT_NEAR(walker.GetObject().Position().z, 4, 1e-4f);
}

TEST_F(CharacterControllerTest, AWalkerStartingInsideAWallIsPushedOut) {
    Object& wall = Wall({-5, 0, 0}, {5, 0, 0});
    // The wall reaches to z = 0.22, so the walker's centre starts within it. The move runs along
    // the wall, so the way out must come from the controller.
    CharacterController& walker = Walker({0, 0, 0.1f});
    walker.Move({0.5f, 0, 0});
    EXPECT_LE(Depth(walker, wall), 0);
}

TEST_F(CharacterControllerTest, AMoveThatIsNoNumberIsAnError) {
    CharacterController& walker = Walker({0, 0, 0});
    ExpectError("walking move");
    walker.Move({std::nanf(""), 0, 0});
    EXPECT_EQ(walker.GetObject().Position(), Vec3{0});
}

}  // namespace
