/*
 * Follows a parking lane from purchase to service: cars fill a queue of three places, the player
 * or a hired valet serves the head car, and it pays, passes the barrier and disappears. The
 * fixture opens or reloads the hotel and records the served and zone events, which the tests
 * compare with the queue, the pile of money and the car positions. Prices, cooldowns and stored
 * money are read while the lane loads, so tests set them before Open or Reopen. Open has to come
 * before Buy, which walks the player onto the lane's pad.
 */
#include <algorithm>

#include "VenueFixture.h"
#include "core/events/CoreEvents.h"
#include "core/storage/PreferenceStore.h"
#include "hotel/venues/Parker.h"
#include "hotel/venues/Parking.h"
#include "hotel/venues/ParkingCarServed.h"
#include "hotel/venues/PointsFollower.h"
#include "hotel/zones/ZoneStateEvent.h"

namespace {

class ParkingTest : public VenueFixture {
protected:
    // Hides the base fixture's Open so that the event records start with the hotel. Listening
    // begins after the load, so events sent during the load itself are not recorded.
    Parking& Open() {
        VenueFixture::Open();
        Listen();
        return Lane();
    }
    // The listener is registered with the hotel as its owner, so it is registered again for the
    // hotel that the reload brings. References to the old lane must not be used after this call.
    Parking& Reopen() {
        VenueFixture::Reload();
        Listen();
        return Lane();
    }
    Parking& Lane() const { return *Find("Parking").Get<Parking>(); }
    TestPile& Pile() const { return *Find("Parking/Pile").Get<TestPile>(); }
    engine::Vec3 Point(std::string_view name) const { return Find(fmt::format("Parking/Queue/{}", name)).Position(); }
    /// Every car that exists, queued or driving off.
    int CarsMade() const { return static_cast<int>(Find("Parking/Spawn").AllInChildren<PointsFollower>().size()); }
    void Buy() {
        StandAt("Parking/Pad");
        // A failed ASSERT in a helper returns from the helper only; the calling test carries on
        // with a lane that may not be open.
        ASSERT_TRUE(sandbox.RunUntil([&] { return Lane().IsWorking() && Lane().QueueLength() == 3; }, 10));
        StepAway();
    }
    void Listen() {
        served.clear();
        zones.clear();
        session.events.Listener.Add(&*hotel, [this](const IEvent& record) {
            // As gives null for a record of another type, so each event lands in the list of its
            // own kind and other events are ignored.
            if (const auto* car = record.As<ParkingCarServed>()) served.push_back(*car);
            if (const auto* zone = record.As<ZoneStateEvent>()) zones.push_back(*zone);
        });
    }

    std::vector<ParkingCarServed> served;
    std::vector<ZoneStateEvent> zones;
};

TEST_F(ParkingTest, StaysShutUntilBoughtAndThenFillsEveryPlaceAtOnce) {
    Parking& lane = Open();
    sandbox.Run(5);
    EXPECT_FALSE(lane.IsWorking());
    EXPECT_EQ(CarsMade(), 0);
    EXPECT_FALSE(Find("Parking/Barrier").IsActive());

    Buy();
    EXPECT_TRUE(lane.IsClientWaiting());
    EXPECT_TRUE(Find("Parking/Barrier").IsActive());
    const auto& cars = lane.Cars();
    EXPECT_EQ(cars[0]->Position(), Point("Head"));
    EXPECT_EQ(cars[1]->Position(), Point("Second"));
    EXPECT_EQ(cars[2]->Position(), Point("Third"));
    ASSERT_FALSE(zones.empty());
    EXPECT_TRUE(zones.back().isAlertActive);
    EXPECT_EQ(zones.back().type, UpgradeEventType::Parking);
}

TEST_F(ParkingTest, AnOpenLaneStartsEmptyAtLoadAndACarDrivesInFromTheBackOfTheQueue) {
    // With nothing left to pay, the lane counts as bought in an earlier run. It then starts empty,
    // unlike a lane bought during play, which gets its three cars at once.
    session.data->GetRoomUnlockData("Parking").costs.front().Price.front().value = 0;
    Parking& lane = Open();
    EXPECT_TRUE(lane.IsWorking());
    EXPECT_EQ(lane.QueueLength(), 0);

    // The car appears at the spawn point after a whole cooldown, passes the last place first, and stops at the head.
    ASSERT_TRUE(sandbox.RunUntil([&] { return lane.QueueLength() == 1; }, 3));
    const PointsFollower& car = *lane.Cars().front();
    bool passedTheBack = false;
    ASSERT_TRUE(sandbox.RunUntil(
        [&] {
            // The flag sticks once set, because the car is near the last place only for a few
            // frames. The half unit of tolerance allows for its movement between two checks.
            passedTheBack = passedTheBack || glm::distance(car.Position(), Point("Third")) < 0.5f;
            return lane.IsClientWaiting();
        },
        10));
    EXPECT_TRUE(passedTheBack);
    EXPECT_EQ(car.Position(), Point("Head"));
}

TEST_F(ParkingTest, ThePlayerServesTheHeadCarWhichPaysAndLeavesThroughTheBarrier) {
    Parking& lane = Open();
    Buy();
    // The closed angle is noted before serving, so the later checks measure the arm's swing of 50
    // degrees from wherever the scene put it.
    const engine::Vec3 closed = engine::ToEuler(Find("Parking/Barrier/Arm").LocalRotation());
    // The reference turns false when the car is destroyed, which is how the test sees that it has
    // gone after leaving the queue.
    const engine::Ref<PointsFollower> head = lane.Cars().front();

    StandAt("Parking/Serve");
    ASSERT_TRUE(sandbox.RunUntil([&] { return !served.empty(); }, 6));
    StepAway();
    EXPECT_EQ(served.front().carsLeft, 2);
    EXPECT_TRUE(served.front().servedByCharacter);
    EXPECT_EQ(Pile().bills, std::vector<float>{15});
    EXPECT_FALSE(zones.back().isAlertActive);
    EXPECT_TRUE(zones.back().player);

    sandbox.Run(0.5f);
    EXPECT_NEAR(engine::ToEuler(Find("Parking/Barrier/Arm").LocalRotation()).z, closed.z + 50, 0.5f);
    // The car drives off to the exit and goes; the barrier closes behind it and the others move up.
    ASSERT_TRUE(sandbox.RunUntil([&] { return !head; }, 10));
    sandbox.Run(1);
    EXPECT_NEAR(engine::ToEuler(Find("Parking/Barrier/Arm").LocalRotation()).z, closed.z, 0.5f);
    EXPECT_EQ(lane.Cars().front()->Position(), Point("Head"));
}

TEST_F(ParkingTest, LeavingTheServeZonePausesServingWithoutLosingIt) {
    Parking& lane = Open();
    Buy();
    StandAt("Parking/Serve");
    // One second to wait out the zone's delay, one for its fill, then a second of the 1.5 of serving.
    sandbox.Run(3);
    StepAway();
    sandbox.Run(5);
    EXPECT_TRUE(served.empty());
    StandAt("Parking/Serve");
    // The zone's delay and fill take 2 seconds again, so serving has run for 1 + 0.3 = 1.3 of its
    // 1.5 seconds. The car is due at 2.5 seconds, inside the window that ends at 2.3 + 0.8 = 3.1;
    // had the first second been lost, it would be due at 3.5 and the wait would fail.
    sandbox.Run(2.3f);
    EXPECT_TRUE(served.empty());
    ASSERT_TRUE(sandbox.RunUntil([&] { return !served.empty(); }, 0.8f));
    EXPECT_EQ(lane.QueueLength(), 2);
}

// Cars are made by address, which completes a frame or more later: a cooldown shorter than that must not launch cars
// past the queue's places.
TEST_F(ParkingTest, CarsOnTheirWayCountTowardsAFullQueue) {
    session.data->currentRemoteData->parkingCarArrivalCooldown = 0;
    session.data->GetRoomUnlockData("Parking").costs.front().Price.front().value = 0;
    Parking& lane = Open();
    sandbox.Run(3);
    // The queue length alone would miss surplus cars that have no place, so the cars that exist
    // are counted as well.
    EXPECT_EQ(lane.QueueLength(), 3);
    EXPECT_EQ(CarsMade(), 3);
}

TEST_F(ParkingTest, AHiredValetServesAloneAndIsRememberedAcrossALoad) {
    Parking& lane = Open();
    Buy();
    int staffEvents = 0;
    progress->bus.Listener.Add(&*hotel, [&](const IEvent& record) { staffEvents += record.As<StaffEvent>() ? 1 : 0; });
    StandAt("Parking/Station/Pad");
    ASSERT_TRUE(sandbox.RunUntil([&] { return static_cast<bool>(Find("Parking/Serve").InChildren<Parker>()); }, 10));
    EXPECT_EQ(staffEvents, 1);
    EXPECT_TRUE(session.data->IsUnlockedItem("Parking.Parker"));
    EXPECT_TRUE(session.data->IsDirty);
    StepAway();

    ASSERT_TRUE(sandbox.RunUntil([&] { return served.size() == 2; }, 15))
        << served.size() << " " << lane.IsClientWaiting() << " " << lane.QueueLength();
    EXPECT_FALSE(served.front().servedByCharacter);
    EXPECT_EQ(Pile().bills, (std::vector<float>{15, 15}));
    // Three cars less two served leaves one; new arrivals may have joined since, so only the lower
    // bound is certain.
    EXPECT_GE(lane.QueueLength(), 1);

    Parking& reloaded = Reopen();
    // Nobody steps on the station's pad after the reload, so the valet can only come from the
    // saved unlock.
    ASSERT_TRUE(sandbox.RunUntil([&] { return static_cast<bool>(Find("Parking/Serve").InChildren<Parker>()); }, 2));
    EXPECT_TRUE(reloaded.IsWorking());
}

TEST_F(ParkingTest, ThePileComesBackAtLoadAndDustIsDropped) {
    const std::string key = "MoneyOn_Parking_Hotel_1";
    // The amount must be stored before Open, since the pile is restored during the load. Half a
    // unit is dropped and its key is reset to 0, while the 40 below becomes the pile's total and
    // stays stored.
    PreferenceStore::SetFloat(key, 0.5f);
    Open();
    EXPECT_EQ(PreferenceStore::GetFloat(key), 0);
    EXPECT_TRUE(Pile().bills.empty());

    PreferenceStore::SetFloat(key, 40);
    Reopen();
    EXPECT_EQ(Pile().total, 40);
    EXPECT_EQ(PreferenceStore::GetFloat(key), 40);
}

}  // namespace
