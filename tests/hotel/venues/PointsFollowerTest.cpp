/*
 * Drives a single car along a row of three points and checks where it stops, how often it reports
 * arrival and which way it turns. Lay builds the row and the car and hooks up the arrival counter;
 * UpdatePath then gives the car the points and the index of its place, with the head at 0. The
 * tests run frames until the car stops driving.
 */
#include "app/types/Types.h"
#include "hotel/venues/PointsFollower.h"
#include "support/Sandbox.h"

namespace {

/// A car at the spawn point behind a row of three points along +z, head first, each turned as a test says.
class PointsFollowerTest : public testing::Test {
protected:
    PointsFollowerTest() { AddAllTypes(sandbox.Types()); }

    void Lay(float pointYaw, float carYaw) {
        engine::Object& row = sandbox.Spawn(fmt::format(R"(
children:
  Head: {{at: [0, 0, 10], turn: {0}}}
  Middle: {{at: [0, 0, 5], turn: {0}}}
  Back: {{at: [0, 0, 0], turn: {0}}}
  Car: {{at: [0, 0, -5], turn: {1}, PointsFollower: {{}}}}
)",
                                                        pointYaw, carYaw));
        // Lay appends and does not clear, so a test that lays a second row has to empty the list
        // first.
        for (const char* name : {"Head", "Middle", "Back"}) points.emplace_back(row.Find(name));
        car = row.Find("Car")->Get<PointsFollower>();
        car->OnPointReached.Add(&*car, [this] { ++arrivals; });
    }
    float CarYaw() const { return engine::ToEuler(car->GetObject().Rotation()).y; }

    Sandbox sandbox;
    std::vector<engine::Ref<engine::Object>> points;
    engine::Ref<PointsFollower> car;
    int arrivals = 0;
};

TEST_F(PointsFollowerTest, ANewCarDrivesToTheBackFirstAndStopsAtItsPlace) {
    Lay(0, 0);
    car->UpdatePath(points, 1, 5, 3);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !car->IsDriving(); }, 5));
    EXPECT_EQ(car->Position(), points[1]->Position());
    // The car passes Back on its way to Middle, yet only the final stop counts as an arrival.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PointsFollowerTest, ANearerPlaceGivenOnTheWayKeepsTheLegAndStopsFurther) {
    Lay(0, 0);
    car->UpdatePath(points, 2, 5, 3);
    sandbox.Run(0.5f);
    car->UpdatePath(points, 0, 5, 3);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !car->IsDriving(); }, 5));
    EXPECT_EQ(car->Position(), points[0]->Position());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PointsFollowerTest, ACarTurnsTowardsALargerYawButNeverTowardsASmallerOne) {
    struct Case {
        float pointYaw, carYaw, expected;
    };
    for (const Case& each : {Case{90, 0, 90}, Case{0, 45, 45}}) {
        // Without this, index 0 would still be the Head of the previous row, which is turned by
        // 90, and the second case would test the wrong yaw.
        points.clear();
        arrivals = 0;
        Lay(each.pointYaw, each.carYaw);
        car->UpdatePath(points, 0, 5, 3);
        ASSERT_TRUE(sandbox.RunUntil([&] { return !car->IsDriving(); }, 5));
        EXPECT_NEAR(CarYaw(), each.expected, 0.5f) << each.pointYaw << " " << each.carYaw;
        car->GetObject().Destroy();
        sandbox.RunFrames(1);
    }
}

}  // namespace
