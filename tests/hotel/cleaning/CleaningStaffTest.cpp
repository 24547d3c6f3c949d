/*
 * Drives the hired cleaner and receptionist through a built hotel in simulated time. A test gives
 * the worker either by a pad payment or by a level saved before OpenStaffed, then waits with
 * WaitForCleaner, because the cleaner appears some time after the hotel is built. From there rooms
 * are turned dirty and the sandbox is run until the dispatcher, the walking cleaner and the
 * cleaning spots bring them back to free. Results are read from the room states, the saved data
 * and two event logs: progress->freed for rooms and StaffEvents for hires and upgrades.
 */
#include "StaffFixture.h"

namespace {

using testing::ElementsAre;

class CleaningStaffTest : public StaffFixture {};

/// A guest has slept in the room and left it dirty.
void Dirty(Apartment& room) {
    // The room takes the steps of a whole stay, so it turns dirty from busy rather than straight
    // from free.
    room.SetReserved();
    room.SetBusy();
    room.SetDitry();
}

TEST_F(CleaningStaffTest, AHiredCleanerCleansADirtyRoomByItselfAndWalksBackToItsPoint) {
    SetDollars(100);
    OpenStaffed();
    EXPECT_TRUE(Shown(Station().GetObject(), "Locked"));
    EXPECT_FALSE(Shown(Station().GetObject(), "Cart"));
    PayPad(StationUpgrader());
    EXPECT_EQ(StationUpgrader().Level(), 1);
    ::Cleaner& cleaner = WaitForCleaner();
    // The match is exact and ordered: one purchase naming the hallway, then one staff event. A
    // second announcement of the same hire would fail it.
    EXPECT_THAT(StaffEvents(), ElementsAre("cleaner for Zone_1", "staff"));
    EXPECT_EQ(SavedCleanerLevel(), 1);
    EXPECT_FALSE(Shown(Station().GetObject(), "Locked"));
    EXPECT_TRUE(Shown(Station().GetObject(), "Cart"));
    EXPECT_EQ(Manager().CleanerOf(Hall()).Get(), &cleaner);

    Apartment& room = Room(kRoom1);
    Dirty(room);
    // The room counts as being cleaned as soon as the dispatcher hands it over, within a second.
    // The cleaner still has to walk there, so its cleaning animation is awaited separately with a
    // longer limit.
    ASSERT_TRUE(sandbox.RunUntil([&] { return room.IsCleaning(); }, 1));
    EXPECT_FALSE(cleaner.IsFree());
    // A room that has been handed to the cleaner leaves the waiting list at once, not when it is
    // clean.
    EXPECT_TRUE(Manager().DirtyRoomsOf(Hall()).empty());
    ASSERT_TRUE(sandbox.RunUntil([&] { return cleaner.Animator()->IsCleaning(); }, 20));
    ASSERT_TRUE(sandbox.RunUntil([&] { return room.IsFree(); }, 60));
    EXPECT_THAT(progress->freed, ElementsAre("Zone_1.Room_01 player false"));
    EXPECT_TRUE(cleaner.IsFree());
    EXPECT_FALSE(cleaner.Animator()->IsCleaning());
    const engine::Vec3 home = Station().CleanerWaitPoint()->Position();
    // The cleaner is already free during the walk home, so the arrival is awaited on its own. Half
    // a unit of tolerance allows for an agent that stops near the point.
    EXPECT_TRUE(sandbox.RunUntil([&] { return glm::distance(cleaner.Position(), home) < 0.5f; }, 20));
}

TEST_F(CleaningStaffTest, TwoDirtyRoomsAreCleanedInTheHallwaysOrderAndASpotThePlayerCleansIsSkipped) {
    // A level in the save replaces the purchase, so this test needs no money.
    session.data->UpgradeCleaner(kStation, 1);
    OpenStaffed();
    Upgrader(kRoom2).ForceFullUpgrade();
    ::Cleaner& cleaner = WaitForCleaner();
    Apartment& first = Room(kRoom1);
    Apartment& second = Room(kRoom2);
    // The second room is dirtied first and no frame runs between the calls. Work taken in the
    // order of filing would start with the second room, so the check below tells the two orders
    // apart.
    Dirty(second);
    Dirty(first);
    ASSERT_TRUE(sandbox.RunUntil([&] { return first.IsCleaning(); }, 1));
    EXPECT_TRUE(second.IsDirty());
    EXPECT_EQ(Manager().DirtyRoomsOf(Hall()).size(), 1u);

    // The player is first at the spot the cleaner walks to; the cleaner goes on to the next.
    CleaningZone& target = *first.GetCleaningZones().front();
    StandAt(Player(), target.Position());
    ASSERT_TRUE(sandbox.RunUntil([&] { return target.IsReady(); }, 5));
    // The player leaves after one spot, so what remains of the room has to be finished by the
    // cleaner.
    WalkAway(Player());
    ASSERT_TRUE(sandbox.RunUntil([&] { return first.IsFree(); }, 60));
    ASSERT_TRUE(sandbox.RunUntil([&] { return second.IsCleaning(); }, 1));
    ASSERT_TRUE(sandbox.RunUntil([&] { return second.IsFree(); }, 60));
    // The first room's record says false although the player cleaned one of its spots: the room
    // was the cleaner's job.
    EXPECT_THAT(progress->freed, ElementsAre("Zone_1.Room_01 player false", "Zone_1.Room_02 player false"));
    EXPECT_TRUE(cleaner.IsFree());
}

TEST_F(CleaningStaffTest, ASpotOffTheMeshIsLoggedAndLeftForThePlayerWhileTheOthersAreCleaned) {
    session.data->UpgradeCleaner(kStation, 1);
    OpenStaffed();
    ::Cleaner& cleaner = WaitForCleaner();
    Apartment& room = Room(kRoom1);
    const std::vector<CleaningZone*> spots = Spots(kRoom1);
    ASSERT_GE(spots.size(), 2u);
    CleaningZone& lifted = *spots.front();
    const engine::Vec3 floor = lifted.Position();
    // Five units above the floor there is no mesh to walk to, so the path search for this spot
    // fails while the other spots stay reachable.
    lifted.GetObject().SetPosition(floor + engine::Vec3{0, 5, 0});
    // The expected error is announced before the room turns dirty, because the failing walk begins
    // only after that.
    ExpectError("Path not found");
    Dirty(room);
    ASSERT_TRUE(sandbox.RunUntil([&] { return spots.back()->IsReady(); }, 60));
    ASSERT_TRUE(sandbox.RunUntil([&] { return cleaner.IsFree(); }, 5));
    EXPECT_FALSE(lifted.IsReady());
    // The cleaner gives up the room with one spot still dirty. The room therefore stays in
    // cleaning, and it is freed once the player has done the last spot below.
    EXPECT_TRUE(room.IsCleaning());

    lifted.GetObject().SetPosition(floor);
    StandAt(Player(), floor);
    ASSERT_TRUE(sandbox.RunUntil([&] { return room.IsFree(); }, 10));
}

TEST_F(CleaningStaffTest, AHallwayWithoutACleanerKeepsItsDirtyRoomsForThePlayer) {
    OpenStaffed();
    Apartment& room = Room(kRoom1);
    Dirty(room);
    // Two seconds is twice the limit within which the other tests see a hired cleaner take a room.
    sandbox.Run(2);
    EXPECT_TRUE(room.IsDirty());
    EXPECT_EQ(Manager().DirtyRoomsOf(Hall()).size(), 1u);
    EXPECT_FALSE(Manager().CleanerOf(Hall()));
    EXPECT_EQ(HiredCleaner(), nullptr);
}

TEST_F(CleaningStaffTest, AtLoadTheSavedLevelComesBackWithItsSpeedAndLookAndALevelBeyondTheTableTakesItsLastRow) {
    struct Case {
        int level;
        float speed;
        float rate;
        const char* skin;
    };
    // Levels count from 1, so level 3 reads the third and last row of cleanerUpgradeSpeedData:
    // speed 5.0, rate 2.0. Level 4 has a price but no row; it keeps that row's values and Skin_3,
    // while the upgrader still reports 4.
    for (const Case& c :
         {Case{1, 4.0f, 1.0f, "Skin_1"}, Case{3, 5.0f, 2.0f, "Skin_3"}, Case{4, 5.0f, 2.0f, "Skin_3"}}) {
        SCOPED_TRACE(c.level);
        session.data->UpgradeCleaner(kStation, c.level);
        OpenStaffed();
        ::Cleaner& cleaner = WaitForCleaner();
        sandbox.RunFrames(2);
        EXPECT_EQ(StationUpgrader().Level(), c.level);
        EXPECT_FLOAT_EQ(cleaner.Speed(), c.speed);
        EXPECT_FLOAT_EQ(cleaner.Movement()->Agent()->speed, c.speed);
        EXPECT_FLOAT_EQ(cleaner.CleaningSpeed(), c.rate);
        EXPECT_EQ(ShownSkin(cleaner), c.skin);
        // A hire brought back is no new hire.
        EXPECT_THAT(StaffEvents(), ElementsAre("cleaner for Zone_1"));
        // The cases share one session and one log. Emptying the log and taking the hotel down lets
        // the next case start without the events and the cleaner of this one.
        StaffEvents().clear();
        TakeDown();
    }
}

TEST_F(CleaningStaffTest, AnUpgradeIsAppliedByTheShowWithStarsFromTheCleanerAndSavedAcrossARestart) {
    session.data->UpgradeCleaner(kStation, 1);
    SetDollars(100);
    OpenStaffed();
    ::Cleaner& cleaner = WaitForCleaner();
    // Drops the line that the restored cleaner left in the log, so that what follows comes from
    // the upgrade alone.
    StaffEvents().clear();
    PayPad(StationUpgrader());
    EXPECT_EQ(hotel->InChildren<TestStaffShows>()->shows, 1);
    EXPECT_EQ(StationUpgrader().Level(), 2);
    EXPECT_FLOAT_EQ(cleaner.Speed(), 4.5f);
    // The 4 stars are the starsReward listed for upgradeType Cleaner at level 2.
    EXPECT_EQ(progress->stars, 4);
    EXPECT_THAT(StaffEvents(), ElementsAre("staff"));
    // The skin may change later than the level and the speed, so it is awaited instead of read at
    // once.
    ASSERT_TRUE(sandbox.RunUntil([&] { return ShownSkin(cleaner) == "Skin_2"; }, 1));
    EXPECT_EQ(SavedCleanerLevel(), 2);

    Reopen();
    // Reopen destroys the hotel the earlier reference came from, so the cleaner has to be fetched
    // again.
    EXPECT_EQ(WaitForCleaner().Speed(), 4.5f);
}

TEST_F(CleaningStaffTest, TheWorkersBoostPutsTheCleanerOnRollerSkatesAtItsFactorUntilItEnds) {
    session.data->UpgradeCleaner(kStation, 1);
    OpenStaffed();
    // A boost heard before the cleaner is made is applied when it is.
    session.events.Emit(BoosterUsedEvent(TimeLimitedOfferType::WorkersBoost, {2}, true));
    ::Cleaner& cleaner = WaitForCleaner();
    sandbox.RunFrames(2);
    engine::Object& model = *cleaner.GetObject().Find("Skin_1");
    const float resting = 0;
    // Level 1 walks at 4.0 and the boost's factor is 2, which gives 8.
    EXPECT_FLOAT_EQ(cleaner.Movement()->Agent()->speed, 8);
    EXPECT_TRUE(cleaner.Animator()->IsOnRollers());
    EXPECT_TRUE(Shown(model, "LegLeft/RollerLeft"));
    EXPECT_FLOAT_EQ(model.LocalPosition().y, resting + WorkerSkinHandler::kRollerLift);

    // A boost of another type must not touch the walk: its factor of 3 would otherwise show as 12
    // or 24 instead of 8.
    session.events.Emit(BoosterUsedEvent(TimeLimitedOfferType::IncomeBoost, {3}, true));
    EXPECT_FLOAT_EQ(cleaner.Movement()->Agent()->speed, 8);
    session.events.Emit(BoosterUsedEvent(TimeLimitedOfferType::WorkersBoost, {2}, false));
    EXPECT_FLOAT_EQ(cleaner.Movement()->Agent()->speed, 4);
    EXPECT_FALSE(cleaner.Animator()->IsOnRollers());
    EXPECT_FALSE(Shown(model, "LegLeft/RollerLeft"));
    EXPECT_FLOAT_EQ(model.LocalPosition().y, resting);
}

TEST_F(CleaningStaffTest, AHiredReceptionistServesAtItsDeskWithoutThePlayer) {
    SetDollars(100);
    OpenStaffed();
    Concierge& staff = *hotel->GetObject().Find("Lobby/Staff_1")->Get<Concierge>();
    EXPECT_FALSE(staff.GetObject().IsActiveSelf());
    PayPad(*hotel->InChildren<ReceptionUpgrader>());
    EXPECT_TRUE(staff.GetObject().IsActiveSelf());
    EXPECT_THAT(session.data->GetUnlockConcierges(), ElementsAre(ConciergeId::Reception_1));
    EXPECT_TRUE(session.data->IsDirty);
    EXPECT_THAT(StaffEvents(), ElementsAre("staff"));
    // PayPad has already sent the player away, so the guest can only have been served by the hired
    // receptionist.
    ASSERT_TRUE(sandbox.RunUntil([&] { return Room(kRoom1).CurrentState() == ApartmentState::Busy; }, 10));
    EXPECT_THAT(session.reports.log, testing::Contains("complete Reception_1 player false rooms left false"));

    // Brought back at load without a new hire.
    Reopen();
    EXPECT_TRUE(sandbox.RunUntil([&] { return hotel->GetObject().Find("Lobby/Staff_1")->IsActiveSelf(); }, 2));
    // Reopen starts a new log, so an empty one shows that bringing the receptionist back announced
    // nothing.
    EXPECT_TRUE(StaffEvents().empty());
}

TEST_F(CleaningStaffTest, EachGardenReceptionistWorksItsDeskInTheLookOfItsHire) {
    struct Case {
        const char* address;
        ConciergeId desk;
        const char* badge;
    };
    for (const Case& c : {Case{"places/garden/Receptionist", ConciergeId::Reception_1, ""},
                          Case{"places/garden/ReceptionistRosette", ConciergeId::Reception_2, "people/gear/Rosette"},
                          Case{"places/garden/ReceptionistStar", ConciergeId::Reception_3, "people/gear/StarBadge"}}) {
        SCOPED_TRACE(c.address);
        engine::Object& staff = engine::Template(c.address).Instantiate();
        EXPECT_FALSE(staff.IsActiveSelf());
        EXPECT_EQ(staff.Get<Concierge>()->Id(), c.desk);
        // A model may come without a badge, so the reference is tested before its view is read.
        const engine::Ref<engine::Object> badge = staff.Find("Model/Body/Badge");
        EXPECT_EQ(badge ? badge->Get<engine::ModelView>()->ModelAsset().Address() : std::string(), c.badge);
    }
}

}  // namespace
