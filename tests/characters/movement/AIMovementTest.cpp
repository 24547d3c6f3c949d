/*
 * Walks and turns a guest on a built navigation surface and checks when code awaiting the movement
 * goes on. A test usually gives the guest a goal or direction, hands the routine to Drive and
 * steps the sandbox until the flag is set. The routines must end on arrival, at the end of a
 * partial path, when the guest is destroyed, and at once when there is no agent.
 */
#include "app/types/Types.h"
#include "characters/movement/AIMovement.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/WalkableArea.h"
#include "support/Sandbox.h"

namespace {

using engine::Vec3;

/// Awaits a character's routine the way a driver does, and tells when it went on.
engine::Task<> Drive(engine::Task<> step, bool* wentOn) {
    // The step is held by value, so it lives in this coroutine while it waits; the flag is only
    // pointed to and must outlive the wait. A step that is already over sets the flag before Drive
    // returns.
    co_await step;
    *wentOn = true;
}

/// A guest with its movement on two floors that no path joins: one of 20 by 10 and, apart, one of 4 by 4.
class AIMovementTest : public testing::Test {
protected:
    static constexpr float kMaxSpeed = 3;

    AIMovementTest() {
        AddAllTypes(sandbox.Types());
        auto& surface = engine::Object::Create("Surface").Add<engine::NavSurface>();
        // Both floors must stand before the rebuild that turns them into paths. They cover x from
        // 0 to 20 and from 38 to 42, which leaves a gap of 18.
        Floor({10, 0, 5}, {20, 10});
        Floor({40, 0, 5}, {4, 4});
        engine::Task<> rebuild = surface.Rebuild();
        // The rebuild spreads over frames, so the sandbox runs until it is done. A constructor
        // cannot use ASSERT_TRUE, which returns from the function.
        EXPECT_TRUE(sandbox.RunUntil([&] { return !rebuild.IsRunning(); }, 5));
    }

    static void Floor(Vec3 center, engine::Vec2 size) {
        auto& floor = engine::Object::Create("Floor").Add<engine::WalkableArea>();
        floor.GetObject().SetPosition(center);
        floor.size = size;
    }

    AIMovement& Guest(Vec3 at, float rotationSpeed = 50) {
        // The agent's speed and maxSpeed get the same number, so a guest at full pace shows an
        // animator Speed of 1.
        engine::Object& guest = sandbox.Spawn(fmt::format(R"(
use: people/guests/Gent
NavAgent: {{speed: {0}, stoppingDistance: 0.05}}
BaseMovementAnimator: {{animator: Model, disableOffScreen: false}}
AIMovement: {{agent: ., anim: ., maxSpeed: {0}, rotationSpeed: {1}}}
)",
                                                          kMaxSpeed, rotationSpeed));
        guest.SetPosition(at);
        return *guest.Get<AIMovement>();
    }

    Sandbox sandbox;
};

TEST_F(AIMovementTest, WaitStoppedEndsAtTheGoalWithTheAnimatorShowingTheRealPace) {
    AIMovement& guest = Guest({1, 0, 5});
    guest.SetDestination({19, 0, 5});
    bool arrived = false;
    Drive(guest.WaitStopped(), &arrived);
    EXPECT_FALSE(arrived);

    // The way is 18 long and takes about 6 seconds at a speed of 3, so after 3 the guest is in
    // mid-walk.
    sandbox.Run(3);
    EXPECT_NEAR(guest.Animator()->GetFloat("Speed"), 1, 0.02f) << "walking at maxSpeed";
    ASSERT_TRUE(sandbox.RunUntil([&] { return arrived; }, 10));
    EXPECT_LT(glm::length(guest.Position() - Vec3{19, 0, 5}), 0.1f);
    sandbox.Run(0.5f);
    EXPECT_EQ(guest.Animator()->GetFloat("Speed"), 0);

    // Already there: over at the first look.
    guest.SetDestination({19, 0, 5});
    bool again = false;
    Drive(guest.WaitStopped(), &again);
    sandbox.RunFrames();
    EXPECT_TRUE(again);
}

TEST_F(AIMovementTest, AGoalThatCanBeReachedOnlyInPartEndsTheWaitAtTheEndOfThePath) {
    AIMovement& guest = Guest({5, 0, 5});
    guest.SetDestination({40, 0, 5});
    bool arrived = false;
    Drive(guest.WaitStopped(), &arrived);
    // The path ends at the edge of the first floor, 15 away, which takes about 5 seconds.
    ASSERT_TRUE(sandbox.RunUntil([&] { return arrived; }, 15));
    EXPECT_EQ(guest.Agent()->Status(), engine::PathStatus::Partial);
    EXPECT_GT(guest.Position().x, 19) << "it walked to the near edge first";
}

TEST_F(AIMovementTest, ADriverGoesOnWhenItsCharacterIsDestroyedMidWait) {
    for (const bool turning : {false, true}) {
        SCOPED_TRACE(turning ? "turning" : "walking");
        // A rotation speed of 0.5 is slow enough for the turn to be unfinished when the guest is
        // destroyed half a second later.
        AIMovement& guest = Guest({1, 0, 5}, 0.5f);
        guest.SetDestination({19, 0, 5});
        bool wentOn = false;
        Drive(turning ? guest.Rotate(-engine::kRight) : guest.WaitStopped(), &wentOn);
        sandbox.Run(0.5f);
        ASSERT_FALSE(wentOn);
        // The awaited routine belongs to the guest; if it did not end with it, the driver would
        // wait forever.
        guest.GetObject().Destroy();
        sandbox.RunFrames(2);
        EXPECT_TRUE(wentOn);
    }
}

TEST_F(AIMovementTest, RotateTurnsAtItsRateThenFacesTheDirectionExactly) {
    struct Case {
        Vec3 direction;
        float rotationSpeed;
        bool inOneCall;
    };
    const Vec3 nearlyAhead = engine::Normalized(Vec3{0.4f, 0, 1});  // a dot of 0.93
    for (const Case& c :
         {Case{nearlyAhead, 0.5f, true}, Case{-engine::kForward, 50, false}, Case{engine::kRight, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.direction.x << ", " << c.direction.z);
        AIMovement& guest = Guest({5, 0, 5}, c.rotationSpeed);
        // A known starting direction fixes the angle of each case: about 22 degrees, a half turn
        // and a quarter turn.
        guest.GetObject().SetForward(engine::kForward);
        engine::Task<> turn = guest.Rotate(c.direction);
        // A direction close enough to the current one is taken within the call, even at a low
        // rate; the others need frames.
        EXPECT_EQ(turn.IsRunning(), !c.inOneCall);
        EXPECT_FALSE(guest.Agent()->turns) << "the turn owns the facing";
        ASSERT_TRUE(sandbox.RunUntil([&] { return !turn.IsRunning(); }, 5));
        EXPECT_LT(glm::length(guest.Forward() - c.direction), 1e-4f);
        guest.SetDestination({6, 0, 6});
        EXPECT_TRUE(guest.Agent()->turns) << "a walk hands it back";
        // Clears the spot, as the next case puts its own guest there.
        guest.GetObject().Destroy();
    }
}

// With no agent to move or turn, both routines finish without waiting for a frame, and the figure
// keeps its facing.
TEST_F(AIMovementTest, WithoutAnAgentRotateIsOverAtOnceAndTurnsNothing) {
    engine::Object& figure = sandbox.Spawn("AIMovement: {}");
    figure.SetForward(engine::kRight);
    AIMovement& movement = *figure.Get<AIMovement>();
    EXPECT_FALSE(movement.Rotate(engine::kForward).IsRunning());
    EXPECT_LT(glm::length(figure.Forward() - engine::kRight), 1e-6f);
    bool stopped = false;
    Drive(movement.WaitStopped(), &stopped);
    EXPECT_TRUE(stopped);
    movement.UpdateSpeed(2);  // nothing to speed up
}

}  // namespace
