/*
 * Casts rays through a row of boxes and checks which one is hit, at what distance and with which
 * normal.
 */
#include "PhysicsFixture.h"

using namespace engine;

namespace {

class RayCastTest : public PhysicsTest {};

TEST_F(RayCastTest, FindsTheNearestColliderWhereItIsNow) {
    Box("Far", {0, 0.5f, 6}, Vec3{1}, false);
    Object& near = Box("Near", {0, 0.5f, 3}, Vec3{1}, false);
    Box("Zone", {0, 0.5f, 1}, Vec3{1}, true);

    // The direction need not have unit length: the distance is still 7.5, from z = -5 to the near
    // box's face at 2.5. The trigger in front is passed over by default.
    auto hit = Physics::RayCast({0, 0.5f, -5}, {0, 0, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Near");
    EXPECT_NEAR(hit->distance, 7.5f, 1e-5f);
    EXPECT_EQ(hit->normal, Vec3(0, 0, -1));

    hit = Physics::RayCast({0, 0.5f, -5}, {0, 0, 1}, 100, Physics::Triggers::Hit);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Zone");

    near.SetPosition({0, 0.5f, 20});
    hit = Physics::RayCast({0, 0.5f, -5}, {0, 0, 1});
    ASSERT_TRUE(hit) << "moved this frame, before any step";
    EXPECT_EQ(hit->collider->Name(), "Far");

    // The nearest solid is now 10.5 away, beyond this reach of 5.
    EXPECT_FALSE(Physics::RayCast({0, 0.5f, -5}, {0, 0, 1}, 5));
    EXPECT_FALSE(Physics::RayCast({0, 0.5f, -5}, {0, 0, -1}));
    EXPECT_FALSE(Physics::RayCast({0, 0.5f, -5}, Vec3{0}));
}

}  // namespace
