/*
 * Throws small flat boxes about and checks that they bounce, stay out of walls and come to rest on
 * the floor. Bill() makes a body that is held in place, Throw() releases it with an impulse, and
 * Settle() steps the world until it rests. Stepping advances the whole world, so several bills fly
 * at once even while just one is being watched.
 */
#include "PhysicsFixture.h"

using namespace engine;

namespace {

class DroppedBodyTest : public PhysicsTest {
protected:
    static constexpr Vec3 kBillSize{0.5f, 0.04f, 0.25f};

    /// A bill held where it was made, as the game makes it before dropping it.
    DroppedBody& Bill(Vec3 at) {
        Object& bill = Box("Bill", at, kBillSize, false);
        auto& body = bill.Add<DroppedBody>();
        body.SetKinematic(true);
        return body;
    }
    static void Throw(DroppedBody& body, Vec3 impulse) {
        // The body is released first, so the impulse meets one that is no longer held.
        body.SetKinematic(false);
        body.AddImpulse(impulse);
    }
    /// Steps until the body rests; false when it never does.
    bool Settle(const DroppedBody& body, const std::vector<Object*>& walls = {}) {
        // The limit turns a body that never rests into a false result instead of an endless loop.
        for (int i = 0; i < 1000; ++i) {
            Step();
            for (const Object* wall : walls) {
                const Shape shape = wall->Get<Collider>()->WorldShape();
                const Vec3 at = body.Position();
                // A radius of 0 tests the centre alone, and the huge height range counts a bill
                // above the wall as inside it too.
                EXPECT_FALSE(PushOut(shape, {at.x, at.z}, 0, -1e9f, 1e9f)) << "inside a wall at step " << i;
            }
            if (body.IsResting()) return true;
        }
        return false;
    }
    /// A square room with walls of full height, the inside from -half to half.
    std::vector<Object*> Room(float half) {
        // The walls' middle lines lie half a thickness further out, so their inner faces are at
        // exactly half. For 1.5 the lines are at 1.72.
        const float edge = half + kWallThickness / 2;
        return {&Wall({-edge, 0, -edge}, {edge, 0, -edge}), &Wall({edge, 0, -edge}, {edge, 0, edge}),
                &Wall({edge, 0, edge}, {-edge, 0, edge}), &Wall({-edge, 0, edge}, {-edge, 0, -edge})};
    }
};

TEST_F(DroppedBodyTest, AThrownBillBouncesAndComesToRestOnTheFloor) {
    DroppedBody& bill = Bill({0, 0.6f, 0});
    Step(5);
    EXPECT_EQ(bill.Position(), Vec3(0, 0.6f, 0)) << "held until dropped";

    Throw(bill, {1, 5, 0});
    float highest = 0;
    int bounces = 0;
    float lastVertical = 0;
    for (int i = 0; i < 500 && !bill.IsResting(); ++i) {
        Step();
        highest = std::max(highest, bill.Position().y);
        // A bounce is a change from falling to rising between two steps. The last speed starts at
        // 0, so the throw itself is not counted.
        if (lastVertical < 0 && bill.Velocity().y > 0) ++bounces;
        lastVertical = bill.Velocity().y;
    }
    ASSERT_TRUE(bill.IsResting());
    EXPECT_GT(highest, 1.5f);
    EXPECT_GE(bounces, 1);
    EXPECT_NEAR(bill.Position().y, Physics::kFloorHeight + kBillSize.y / 2, 1e-5f);
    EXPECT_GT(bill.Position().x, 0.5f);
    EXPECT_EQ(bill.Velocity(), Vec3{0});
}

TEST_F(DroppedBodyTest, BillsThrownInARoomRestInsideItWherever) {
    constexpr float kHalf = 1.5f;
    const std::vector<Object*> walls = Room(kHalf);
    // A fixed seed gives the same throws on every run, so a failure can be repeated.
    Random::Seed(7);
    std::vector<DroppedBody*> bills;
    for (int i = 0; i < 24; ++i) {
        DroppedBody& bill = Bill({Random::Range(-1.0f, 1.0f), 0.6f, Random::Range(-1.0f, 1.0f)});
        const Vec2 sideways = Random::InsideUnitCircle();
        Throw(bill, Vec3{sideways.x, 1, sideways.y} * 8.0f);
        bills.push_back(&bill);
    }
    // Each call steps all the bills, so later ones may have landed before their turn. Only the
    // bill being settled is checked against the walls; the positions below cover the rest.
    for (const DroppedBody* bill : bills) ASSERT_TRUE(Settle(*bill, walls));
    // The centre must stay half the bill's longer side from the inner faces: 1.5 - 0.25 = 1.25,
    // plus a little for rounding.
    const float reach = kHalf - kBillSize.x / 2 + 1e-3f;
    for (const DroppedBody* bill : bills) {
        const Vec3 at = bill->Position();
        EXPECT_LE(std::abs(at.x), reach);
        EXPECT_LE(std::abs(at.z), reach);
        EXPECT_NEAR(at.y, kBillSize.y / 2, 1e-5f);
    }
}

TEST_F(DroppedBodyTest, AFastThrowNeitherCrossesNorClearsALowThinWall) {
    Object& wall = Box("Wall", {0, 0.5f, 1}, {6, 1, 0.05f}, false);
    DroppedBody& bill = Bill({0, 0.6f, 0});
    // The throw goes upwards as well as forwards, at a wall just 1 high. Settle() catches a bill
    // over the wall after any step, and the check on z catches one that jumped across between two
    // steps.
    Throw(bill, {0, 6, 25});
    ASSERT_TRUE(Settle(bill, {&wall}));
    EXPECT_LT(bill.Position().z, 1);
}

TEST_F(DroppedBodyTest, ABillMadeInsideAWallComesOutAndRests) {
    Object& wall = Wall({-3, 0, 0}, {3, 0, 0});
    DroppedBody& bill = Bill({0.5f, 0.6f, 0.05f});
    Throw(bill, {0, 1, 0});
    // The walls are not passed here, since the bill starts inside one and the first steps would
    // fail.
    ASSERT_TRUE(Settle(bill));
    const Vec3 at = bill.Position();
    EXPECT_FALSE(PushOut(wall.Get<Collider>()->WorldShape(), {at.x, at.z}, kBillSize.x / 2, -1e9f, 1e9f));
}

TEST_F(DroppedBodyTest, AtRestItCostsNothingUntilPushedAgain) {
    DroppedBody& bill = Bill({0, 0.6f, 0});
    Throw(bill, {0, 1, 0});
    ASSERT_TRUE(Settle(bill));
    // Moving a resting body does not wake it, so it hangs in the air until the push below sets it
    // falling again.
    bill.GetObject().SetPosition({0, 3, 0});
    Step(20);
    EXPECT_EQ(bill.Position(), Vec3(0, 3, 0)) << "what carries a resting bill carries it alone";
    bill.AddImpulse({0, 0.1f, 0});
    ASSERT_TRUE(Settle(bill));
    EXPECT_NEAR(bill.Position().y, kBillSize.y / 2, 1e-5f);
}

TEST_F(DroppedBodyTest, SomethingElseMovingAFlyingBillTakesItsSpeedAway) {
    DroppedBody& bill = Bill({0, 0.6f, 0});
    Throw(bill, {3, 5, 0});
    Step(5);
    // Setting the position before every step stands in for a tween. The body must lose its speed
    // and not let gravity build up a fall meanwhile.
    for (int i = 0; i < 50; ++i) {
        bill.GetObject().SetPosition({0, 3, 0});
        Step();
    }
    EXPECT_LT(glm::length(bill.Velocity()), 0.5f) << "a tween and the body do not fight";
}

TEST_F(DroppedBodyTest, ABadPushIsAnErrorAndChangesNothing) {
    DroppedBody& bill = Bill({0, 0.6f, 0});
    ExpectError("impulse");
    // One bad component spoils the whole impulse: the valid upward part is not applied either.
    Throw(bill, {std::nanf(""), 1, 0});
    EXPECT_EQ(bill.Velocity(), Vec3{0});
}

}  // namespace
