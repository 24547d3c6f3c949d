/*
 * Checks how rooms are rented, dirtied, cleaned, upgraded and brought back after a restart.
 * RoomsTest moves rooms through their states, partly by a served guest and partly by direct calls,
 * and has the spots cleaned by the player or by a test cleaner. RoomUpgraderTest pays on the
 * room's pad; with the interface shown, the second level then waits for a choice in the design
 * popup, and without it the first design is built at once. Restarts are made by Load followed by a
 * new build, so whatever is checked afterwards has passed through the preferences.
 */
#include "RoomsFixture.h"
#include "core/effects/VfxService.h"
#include "hotel/rooms/BathroomCleaningZone.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/AdCard.h"
#include "sdk/Publisher.h"

namespace {

using testing::ElementsAre;

class RoomsTest : public RoomsFixture {};

TEST_F(RoomsTest, TheFirstAreaOpensWithItsFreeRoomRentableAndTheSecondOnSale) {
    Open();
    const ::Rooms& rooms = Registry();
    ASSERT_EQ(rooms.Hallways().size(), 1u);
    EXPECT_TRUE(rooms.Hallways()[0]->IsUnlocked());
    EXPECT_EQ(Room(kRoom1).Level(), 1);
    EXPECT_EQ(Room(kRoom2).Level(), 0);
    // Only opened rooms are registered. The second room exists in the scene at level 0 but is not
    // offered to guests.
    ASSERT_EQ(rooms.Apartments().size(), 1u);
    EXPECT_EQ(rooms.Apartments()[0]->Id(), kRoom1);
    // The registry hands out the interface, so the room is converted to it before the two
    // addresses are compared.
    EXPECT_EQ(Registry().GetFreeApartment().Get(), static_cast<IApartment*>(&Room(kRoom1)));
    // Half the listed price, on the saved record's copy.
    EXPECT_EQ(Upgrader(kRoom2).NextUpgradeCost()->Price[0].value, 10);
    EXPECT_EQ(session.data->GetRoomUnlockData(kRoom2).costs[0].Price[0].value, 20);
    EXPECT_EQ(Spots(kRoom1).size(), 3u);
    EXPECT_TRUE(Shown(Room(kRoom2).GetObject(), "Locked"));
    EXPECT_FALSE(Shown(Room(kRoom2).GetObject(), "Bed"));
    EXPECT_TRUE(Shown(Room(kRoom1).GetObject(), "Levels/Level_1/Design_1"));
    EXPECT_FALSE(Shown(Room(kRoom1).GetObject(), "Levels/Level_1/Design_2"));
    // The upgrade shows tell the rooms' hallway.
    const UpgradeShowHallways hallways = rooms.ShowHallways();
    engine::Object* zone = &rooms.Hallways()[0]->GetObject();
    EXPECT_EQ(hallways.of(Upgrader(kRoom2)), zone);
    EXPECT_EQ(hallways.carriedBy(*zone), zone);
    // Only the hallway's own object counts as carrying a hallway; a room inside it gives null.
    EXPECT_EQ(hallways.carriedBy(Room(kRoom2).GetObject()), nullptr);
    EXPECT_EQ(hallways.lastUnlocked, zone);
}

}  // namespace
namespace {

/// A guest has slept in the room and left it dirty.
void Dirty(Apartment& room) {
    // Busy has to come before dirty to match a real stay. A room that is blocked while busy
    // refuses the last step, as a later test shows.
    room.SetReserved();
    room.SetBusy();
    room.SetDitry();
}

TEST_F(RoomsTest, AGuestSleepsAndLeavesTheRoomDirtyUntilThePlayerHasCleanedEverySpot) {
    Open();
    Apartment& room = Room(kRoom1);
    ServeAGuest();
    ASSERT_TRUE(sandbox.RunUntil([&] { return room.CurrentState() == ApartmentState::Busy; }, 5));
    EXPECT_TRUE(Shown(room.GetObject(), "LightOff"));
    // A guest stays for roomBusyTime, 2 seconds, so 5 leaves room to spare.
    ASSERT_TRUE(sandbox.RunUntil([&] { return room.IsDirty(); }, 5));
    // The desk is left now, so no further guest is served while the room is being cleaned.
    StopServing();
    EXPECT_FALSE(Shown(room.GetObject(), "LightOff"));
    EXPECT_TRUE(Shown(room.GetObject(), "Sign"));
    EXPECT_EQ(room.LastState(), 1);
    EXPECT_THAT(Cleaning().filed, ElementsAre(kRoom1));
    const std::vector<CleaningZone*> spots = Spots(kRoom1);
    ASSERT_EQ(spots.size(), 3u);
    // One state record for each of the three spots that turned dirty.
    EXPECT_EQ(progress->zoneStates.size(), 3u);
    EXPECT_TRUE(Shown(room.GetObject(), "Bed/Rumpled"));
    EXPECT_FALSE(Shown(room.GetObject(), "Bed/Made"));

    for (CleaningZone* spot : spots) {
        EXPECT_EQ(spot->CurrentState(), FurnitureState::Dirty);
        EXPECT_TRUE(Shown(spot->GetObject(), "Mess"));
        StandAt(Player(), spot->Position());
        ASSERT_TRUE(sandbox.RunUntil([&] { return Loops(); }, 1));
        // The loop is already running here, so the spot needs at most 1 / 0.8 = 1.25 seconds more.
        ASSERT_TRUE(sandbox.RunUntil([&] { return spot->IsReady(); }, 3));
        // Only the last spot of the room sounds the full chime.
        const bool last = spot == spots.back();
        EXPECT_EQ(sounds->Playing(SoundType::completion_cleaning).size(), last ? 1u : 0u);
        EXPECT_EQ(sounds->Playing(SoundType::completion_cleaning_quiet).size(), last ? 0u : 1u);
        EXPECT_FALSE(Shown(spot->GetObject(), "Mess"));
        // The loop is only required to be silent a frame after the spot is ready, not in the same
        // frame.
        sandbox.RunFrames(1);
        EXPECT_FALSE(Loops());
        WalkAway(Player());
    }
    ASSERT_TRUE(sandbox.RunUntil([&] { return room.IsFree(); }, 1));
    EXPECT_THAT(progress->freed, ElementsAre("Zone_1.Room_01 player true"));
    // LastState is 1 while the room is left dirty and 0 again once it is free.
    EXPECT_EQ(room.LastState(), 0);
    EXPECT_FALSE(Shown(room.GetObject(), "Sign"));
    EXPECT_TRUE(Shown(room.GetObject(), "CleanEffect"));
    EXPECT_TRUE(Shown(room.GetObject(), "Bed/Made"));
}

TEST_F(RoomsTest, AHiredCleanerCleansInSilenceAndAGuestNotAtAll) {
    Open();
    Apartment& room = Room(kRoom1);
    Dirty(room);
    const std::vector<CleaningZone*> spots = Spots(kRoom1);
    engine::Object& guest = sandbox.Spawn("SphereCollider: {radius: 0.3}\nInteractionWithZone: {}");
    StandAt(guest, spots[0]->Position());
    // Three seconds is about twice what the player would need, 0.3 of delay plus 1.25 of cleaning.
    // The guest's body can enter zones but has neither the player's nor a cleaner's component.
    sandbox.Run(3);
    EXPECT_EQ(spots[0]->CurrentState(), FurnitureState::Dirty);

    // The cleaner takes the room; the player who joins it hears nothing, and the cleaner's pace holds.
    engine::Object& cleaner = Cleaner();
    // The test dispatcher sends nobody, so the room and then the spot are marked as taken by hand
    // before the cleaner steps in.
    room.SetCleaning();
    spots[0]->SetCleaning();
    StandAt(cleaner, spots[0]->Position());
    StandAt(Player(), spots[0]->Position());
    // The limit is 0.3 of delay, 0.5 for one spot at the cleaner's speed of 2, and 0.2 to spare.
    // At the player's pace the spot would take 0.3 + 1.25 = 1.55 seconds and miss it.
    ASSERT_TRUE(sandbox.RunUntil([&] { return spots[0]->IsReady(); }, 0.3f + 0.5f + 0.2f));
    EXPECT_FALSE(Loops());

    // Left before the end, a taken spot falls back to dirty for the next one to come.
    WalkAway(Player());
    spots[1]->SetCleaning();
    StandAt(cleaner, spots[1]->Position());
    // Half a second less the delay of 0.3 leaves about 0.2 seconds of work, some 0.4 of the spot:
    // begun but not finished.
    sandbox.Run(0.5f);
    WalkAway(cleaner);
    EXPECT_EQ(spots[1]->CurrentState(), FurnitureState::Dirty);
    // Falling back to dirty does not wipe out the work already done on the spot.
    EXPECT_GT(spots[1]->Progress(), 0);

    room.ForceSetClean();
    ASSERT_TRUE(sandbox.RunUntil([&] { return room.IsFree(); }, 1));
    // A hired cleaner's room shows no clean effect.
    EXPECT_FALSE(Shown(room.GetObject(), "CleanEffect"));
    EXPECT_THAT(progress->freed, ElementsAre("Zone_1.Room_01 player false"));
}

TEST_F(RoomsTest, ThePlayerStandingInASpotWhenItTurnsDirtyCleansItAfterTheDelay) {
    Open();
    CleaningZone& spot = *Spots(kRoom1)[0];
    StandAt(Player(), spot.Position());
    // The spot is still clean, so standing in it for longer than the delay must start nothing.
    sandbox.Run(1);
    EXPECT_FALSE(spot.IsActivated());
    EXPECT_FALSE(Loops());
    // The player is inside already and does not enter again, so the spot has to notice by itself
    // that somebody is there when it turns dirty.
    Dirty(Room(kRoom1));
    sandbox.Run(0.25f);
    EXPECT_FALSE(Loops());  // the delay of 0.3 s
    ASSERT_TRUE(sandbox.RunUntil([&] { return Loops(); }, 0.2f));
    // 0.8 spots a second.
    EXPECT_FALSE(sandbox.RunUntil([&] { return spot.IsReady(); }, 1.1f));
    // One spot at 0.8 a second takes 1.25 seconds from the start of the loop. 1.1 is too short for
    // it, and 1.1 + 0.3 = 1.4 is enough.
    EXPECT_TRUE(sandbox.RunUntil([&] { return spot.IsReady(); }, 0.3f));
}

TEST_F(RoomsTest, ABathroomSpotDripsWhileDirtyAndStopsWhenClean) {
    // The spot stands alone without a hotel, so the effects service is tied to the session here
    // before any drip can start.
    VfxService::BindSession(&session);
    engine::Object& spot = sandbox.Spawn(R"(
BoxCollider: {trigger: true}
BathroomCleaningZone: {fx: ., additionalDirtyItems: [{item: Tap, vfxType: WaterDripDynamicSharp}, {item: Shower, vfxType: WaterfallSharp}]}
children: {Tap: {}, Shower: {}}
)");
    auto& zone = *spot.Get<BathroomCleaningZone>();
    zone.Initialize({});
    // The second round shows that the effects come back after a cleaning, with one child per item
    // and none left over from the first round.
    for (int round = 0; round < 2; ++round) {
        zone.SetDirty();
        sandbox.RunFrames(3);
        EXPECT_EQ(spot.Find("Tap")->Children().size(), 1u);
        EXPECT_EQ(spot.Find("Shower")->Children().size(), 1u);
        zone.ForceSetClean();
        sandbox.RunFrames(2);
        EXPECT_TRUE(spot.Find("Tap")->Children().empty());
        EXPECT_TRUE(spot.Find("Shower")->Children().empty());
    }
}

TEST_F(RoomsTest, ARoomChangesOnlyOnARealChangeAndABlockedOneStaysClean) {
    Open();
    Apartment& room = Room(kRoom1);
    room.SetFree();
    EXPECT_TRUE(progress->freed.empty());  // it was free already

    room.SetReserved();
    room.SetBusy();
    room.SetBlocked(true);
    room.SetDitry();
    EXPECT_EQ(room.CurrentState(), ApartmentState::Busy);
    // The block reaches the spots as well: one that is told directly to turn dirty stays ready.
    Spots(kRoom1)[0]->SetDirty();
    EXPECT_TRUE(Spots(kRoom1)[0]->IsReady());
    room.SetBlocked(false);

    // Cleaned at once and reserved again, as for a VIP guest: the watch leaves the reservation alone.
    room.SetDitry();
    room.ForceSetClean();
    room.SetReserved();
    // No frame ran between the cleaning and the new reservation, so the watch that frees cleaned
    // rooms first looks when the room is already reserved. Freeing it then would take the room
    // from its guest.
    sandbox.RunFrames(3);
    EXPECT_EQ(room.CurrentState(), ApartmentState::Reserved);
    for (CleaningZone* spot : Spots(kRoom1)) EXPECT_TRUE(spot->IsReady());

    // Freed by the room upgrader: the record carries the flag as it stood, and the next one carries true.
    room.SetFree();
    room.SetReserved();
    room.SetFree();
    EXPECT_THAT(progress->freed, ElementsAre("Zone_1.Room_01 player false", "Zone_1.Room_01 player true"));
}

TEST_F(RoomsTest, ADirtyRoomIsStillDirtyAfterARestartAndAnOccupiedOneIsFree) {
    Open();
    Dirty(Room(kRoom1));
    // The hotel still stands during the load. Its dirty room goes into the save, and the following
    // Open takes the old hotel down.
    Load();
    Open();
    EXPECT_TRUE(Room(kRoom1).IsDirty());
    // The dispatcher was built with the new hotel, so this one entry comes from restoring the room
    // and not from the first Dirty call.
    EXPECT_THAT(Cleaning().filed, ElementsAre(kRoom1));
    for (CleaningZone* spot : Spots(kRoom1)) EXPECT_EQ(spot->CurrentState(), FurnitureState::Dirty);

    Room(kRoom1).ForceSetClean();
    ASSERT_TRUE(sandbox.RunUntil([&] { return Room(kRoom1).IsFree(); }, 1));
    // The guest's stay is not carried over a restart. A room that was busy at the save must come
    // back rentable, or it would wait for a guest who no longer exists.
    Room(kRoom1).SetReserved();
    Room(kRoom1).SetBusy();
    Load();
    Open();
    EXPECT_TRUE(Room(kRoom1).IsFree());
    EXPECT_TRUE(Cleaning().filed.empty());
}

TEST_F(RoomsTest, TheCleaningLoopStopsWhenThePlayerLeavesAndWhenTheHotelGoes) {
    Open();
    Dirty(Room(kRoom1));
    const engine::Vec3 spot = Spots(kRoom1)[0]->Position();
    StandAt(Player(), spot);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Loops(); }, 1));
    WalkAway(Player());
    sandbox.RunFrames(1);
    EXPECT_FALSE(Loops());
    StandAt(Player(), spot);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Loops(); }, 1));
    // The player is still in the spot when the hotel goes, so nobody walks out of it; the loop has
    // to be ended by the teardown.
    TakeDown();
    sandbox.RunFrames(1);
    EXPECT_FALSE(Loops());
}

}  // namespace
namespace {

class RoomUpgraderTest : public RoomsFixture {
protected:
    // Both keys are made of a prefix, the room's id and the hotel's id, written out in full.
    // Progress already stored under these names would not be found if the names changed.
    static constexpr const char* kPaidKey = "RoomPaid_Zone_1.Room_02_Hotel_1";
    static constexpr const char* kPendingKey = "PendingUpgrade_Zone_1.Room_02_Hotel_1";

    /// The player stands on the room's pad until it has nothing left to take or the room has `level`.
    void Pay(const std::string& id, int level) {
        StandAt(Player(), Pad(id).Position());
        // Paying ends in three ways: the money is used up, the level is reached, or the design
        // popup has opened and the level waits for an answer.
        EXPECT_TRUE(sandbox.RunUntil([&] { return Dollars() < 1 || Room(id).Level() >= level || Asked(); }, 10));
        sandbox.RunFrames(2);
        WalkAway(Player());
    }
    /// The second room, bought.
    void BuySecondRoom() {
        // Exactly half of the listed 20, so the purchase leaves the wallet at 0 and later payments
        // start from a known sum.
        SetDollars(10);
        Pay(kRoom2, 1);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(Room(kRoom2).Level(), 1);
    }
    /// The interface root as the boot leaves it, with the design popup.
    void ShowInterface() {
        sandbox.Spawn("use: ui/UIRoot");
        UIController::Instance()->Initialize();
        UIController::Instance()->Screens().CloseScreen(ScreenType::Loader);
        sandbox.Run(1);
    }
    static SeveralOptionsPopup* DesignPopup() {
        const auto& open = UIController::Instance()->Popups().ActivePopups();
        // Null covers both no open popup and a front popup of another kind.
        return open.empty() ? nullptr : dynamic_cast<SeveralOptionsPopup*>(open.front().Get());
    }
    // Tests that skip ShowInterface have no controller at all, so its instance is checked before
    // the popups are read.
    bool Asked() const { return UIController::Instance() && DesignPopup(); }
    // Cells count from 0, so index 1 is the card of the second design. A missing cell throws
    // instead of giving a wrong card.
    engine::Object& Card(int index, std::string_view part) {
        return *DesignPopup()->Cells().at(index)->GetObject().Find(part);
    }
    std::string PadText(const std::string& id) {
        return Pad(id).GetObject().Find("Ui/Price")->Get<engine::Label>()->Text();
    }
};

TEST_F(RoomUpgraderTest, TheSecondRoomIsBoughtOnItsPadForHalfItsPriceAndIsRentedNext) {
    Open();
    BuySecondRoom();
    EXPECT_EQ(Dollars(), 0);
    Apartment& room = Room(kRoom2);
    EXPECT_FALSE(Shown(room.GetObject(), "Locked"));
    EXPECT_TRUE(Shown(room.GetObject(), "Bed"));
    EXPECT_TRUE(Shown(room.GetObject(), "Levels/Level_1/Design_1"));
    EXPECT_EQ(Registry().Apartments().size(), 2u);
    // The first room, open from the start, is not counted; the 1 is the room bought here.
    EXPECT_EQ(PreferenceStore::GetInt(std::string(RoomUpgrader::kTotalUnlockRoomsKey)), 1);
    EXPECT_EQ(progress->stars, 2);
    ASSERT_EQ(progress->upgrades.size(), 1u);
    EXPECT_EQ(progress->upgrades[0].moneySpent, 10);  // the price asked, not what is left of it
    EXPECT_EQ(progress->upgrades[0].design, 1);
    EXPECT_EQ(Upgrader(kRoom2).NextUpgradeCost()->Price[0].value, 50);
    EXPECT_EQ(PadText(kRoom2), "50");
    EXPECT_EQ(Pad(kRoom2).ZoneType(), FloorZoneType::RoomUpgrade);
    EXPECT_EQ(Pad(kRoom2).GetObject().Find("Ui/Name")->Get<engine::Label>()->Text(), "Level 2");
    EXPECT_EQ(session.data->GetRoomUpgrades(kRoom2)->roomLevel, 1);

    // The first room taken, the reception's next guest goes to the new one.
    Room(kRoom1).SetReserved();
    EXPECT_EQ(Registry().GetFreeApartment().Get(), static_cast<IApartment*>(&room));

    // A replay at the next load counts nothing more.
    Load();
    Open();
    EXPECT_EQ(Room(kRoom2).Level(), 1);
    EXPECT_EQ(Registry().Apartments().size(), 2u);
    EXPECT_EQ(PreferenceStore::GetInt(std::string(RoomUpgrader::kTotalUnlockRoomsKey)), 1);
}

TEST_F(RoomUpgraderTest, TheLevelThatAsksForARatingOpensThePromptWithNoInterstitialAndItsReplayAsksNothing) {
    std::vector<bool> manual;
    engine::Tracked listener;
    // The listener is attached before the hotel is built, so upgrades raised during the build are
    // heard too.
    session.events.Listener.Add(&listener, [&](const IEvent& record) {
        if (const auto* upgrade = record.As<ItemUpgradeEvent>()) manual.push_back(upgrade->manual);
    });
    std::string scene = kScene;
    const std::string zone = "  Zone_1: {use: places/garden/Zone_1}";
    // Adds a rating trigger for level 1 to the second room. If the line in kScene no longer
    // matches, find returns npos and replace throws, so the test cannot run on an unchanged scene
    // unnoticed.
    scene.replace(scene.find(zone), zone.size(),
                  "  Zone_1: {use: places/garden/Zone_1, children: {Zone_1.Room_02: {RateUsTrigger: {level: 1}}}}");
    hotel = &Build(scene);
    // Counts the cards the publisher holds, which outlive the hotel. After the replay below the
    // total must therefore still be 1.
    const auto prompts = [] {
        return std::ranges::count(sdk::Publisher::Get().Cards().Cards(), sdk::AdCard::Kind::RatePrompt,
                                  &sdk::AdCard::kind);
    };
    BuySecondRoom();
    EXPECT_EQ(prompts(), 1);
    EXPECT_THAT(manual, testing::Contains(true)) << "the rating prompt is followed by no upgrade interstitial";

    Load();
    // Open would build the plain scene, so this test takes the old hotel down itself before
    // building the edited one.
    TakeDown();
    hotel = &Build(scene);
    EXPECT_EQ(Room(kRoom2).Level(), 1);
    EXPECT_EQ(prompts(), 1) << "a replayed level asks again for nothing";
}

TEST_F(RoomUpgraderTest, WhatWasPaidTowardsARoomIsKeptAcrossAHotelSwitchAndARestart) {
    Open();
    SetDollars(4);
    // Four dollars do not buy the level: Pay ends because the wallet is empty, with 10 - 4 = 6
    // still to pay.
    Pay(kRoom2, 1);
    EXPECT_EQ(Dollars(), 0);
    EXPECT_EQ(Upgrader(kRoom2).NextUpgradeCost()->Price[0].value, 6);
    EXPECT_EQ(PreferenceStore::GetFloat(kPaidKey), 4);

    Open();  // another hotel and back
    EXPECT_EQ(Upgrader(kRoom2).NextUpgradeCost()->Price[0].value, 6);
    EXPECT_EQ(PadText(kRoom2), "6");
    Load();
    Open();
    EXPECT_EQ(Upgrader(kRoom2).NextUpgradeCost()->Price[0].value, 6);
    // The saved record stays whole: a refund and a replay read it.
    EXPECT_EQ(session.data->GetRoomUnlockData(kRoom2).costs[0].Price[0].value, 20);

    SetDollars(6);
    Pay(kRoom2, 1);
    EXPECT_EQ(Room(kRoom2).Level(), 1);
    EXPECT_EQ(Dollars(), 0);
    EXPECT_EQ(PreferenceStore::GetFloat(kPaidKey), 0);
    // The two payments, 4 and 6, are reported as the full price of 10, and the stored part payment
    // is back at 0 so that it does not lower the next price.
    EXPECT_EQ(progress->upgrades.back().moneySpent, 10);
}

TEST_F(RoomUpgraderTest, ALevelWaitsForItsDesignAndItsPaidPadGivesNothingMeanwhile) {
    // The interface is up before anything is paid, because without it the level would be built
    // with the first design and no question asked.
    ShowInterface();
    Open();
    BuySecondRoom();
    SetDollars(50);
    Pay(kRoom2, 2);
    ASSERT_TRUE(DesignPopup());
    RoomUpgrader& upgrader = Upgrader(kRoom2);
    Apartment& room = Room(kRoom2);
    EXPECT_TRUE(upgrader.IsUpgradePending());
    // The mark is stored while the choice is open. A load that finds it pays the price back, as a
    // later test shows.
    EXPECT_EQ(PreferenceStore::GetInt(kPendingKey), 1);
    EXPECT_EQ(room.Level(), 1);
    ASSERT_EQ(DesignPopup()->Cells().size(), 2u);
    EXPECT_TRUE(Shown(room.GetObject(), "UpgradeCamera"));  // the close-up of the room

    // Once the popup stands, the room is cleared for the first design and kept from guests.
    sandbox.Run(1);
    EXPECT_EQ(room.CurrentState(), ApartmentState::Reserved);
    EXPECT_TRUE(room.IsBlocked());
    EXPECT_TRUE(Shown(room.GetObject(), "Levels/Level_2/Design_1"));
    EXPECT_FALSE(Shown(room.GetObject(), "Levels/Level_1/Design_1"));
    // A tap on the picture only previews the design in the room; the level stays at 1 until a
    // design is taken.
    Tap(sandbox, Card(1, "Face/Picture"));
    EXPECT_TRUE(Shown(room.GetObject(), "Levels/Level_2/Design_2"));
    EXPECT_FALSE(Shown(room.GetObject(), "Levels/Level_2/Design_1"));

    // The paid-down pad completes again while the player stands on it: no second level, no second popup.
    StandAt(Player(), Pad(kRoom2).Position());
    sandbox.Run(2);
    WalkAway(Player());
    EXPECT_EQ(UIController::Instance()->Popups().ActivePopups().size(), 1u);
    // The queue is checked too, since a second popup could be waiting behind the open one.
    EXPECT_EQ(UIController::Instance()->Popups().QueuedCount(), 0u);
    EXPECT_EQ(room.Level(), 1);

    Tap(sandbox, Card(1, "Watch"));  // the design given for a video
    ASSERT_TRUE(sandbox.RunUntil([&] { return room.Level() == 2; }, 5));
    EXPECT_FALSE(upgrader.IsUpgradePending());
    EXPECT_EQ(PreferenceStore::GetInt(kPendingKey), 0);
    EXPECT_TRUE(room.IsFree());
    EXPECT_FALSE(room.IsBlocked());
    EXPECT_EQ(upgrader.UpgradeEventType(), UpgradeEventType::RoomRw);
    // 2 stars for the purchase at level 1 and 5 for level 2 as RoomRw. The same level as Room
    // would have given 3.
    EXPECT_EQ(progress->stars, 2 + 5);
    EXPECT_EQ(progress->upgrades.back().premium, 1);
    EXPECT_EQ(progress->upgrades.back().design, 2);
    EXPECT_EQ(progress->upgrades.back().moneySpent, 50);
    // The save counts designs from 0: the first design at level 1, then the second at level 2. The
    // analytics record above counts from 1 and calls the same choice 2.
    EXPECT_THAT(session.data->GetRoomUpgrades(kRoom2)->usedItemsSequence, ElementsAre(0, 1));
    EXPECT_TRUE(sandbox.RunUntil([] { return !DesignPopup(); }, 2));
    EXPECT_FALSE(Shown(room.GetObject(), "UpgradeCamera"));

    // Reloaded, the room has the chosen design of its level only.
    Load();
    Open();
    const engine::Object& reloaded = Room(kRoom2).GetObject();
    EXPECT_EQ(Room(kRoom2).Level(), 2);
    EXPECT_TRUE(Shown(reloaded, "Levels/Level_2/Design_2"));
    EXPECT_FALSE(Shown(reloaded, "Levels/Level_2/Design_1"));
    EXPECT_FALSE(Shown(reloaded, "Levels/Level_1/Design_1"));
}

TEST_F(RoomUpgraderTest, WithoutADesignPopupTheFirstDesignIsBuilt) {
    Open();
    BuySecondRoom();
    SetDollars(50);
    Pay(kRoom2, 2);
    // With no interface there is nobody to ask, so the level is complete by the time Pay returns.
    EXPECT_EQ(Room(kRoom2).Level(), 2);
    EXPECT_TRUE(Shown(Room(kRoom2).GetObject(), "Levels/Level_2/Design_1"));
    EXPECT_EQ(Upgrader(kRoom2).UpgradeEventType(), UpgradeEventType::Room);
    EXPECT_TRUE(Room(kRoom2).IsFree());
}

TEST_F(RoomUpgraderTest, AChoiceCutShortIsPaidBackAtTheNextLoadAndCountsAsNoIncome) {
    ShowInterface();
    Open();
    BuySecondRoom();
    SetDollars(50);
    Pay(kRoom2, 2);
    ASSERT_TRUE(Upgrader(kRoom2).IsUpgradePending());
    EXPECT_EQ(Dollars(), 0);

    Load();
    int income = 0;
    // The wallet belongs to the data just loaded, so the listener goes on after Load. It has to be
    // there before Open, because the refund is made while the hotel is built.
    session.data->wallet->OnIncome.Add(&soundsRoot, [&](float) { ++income; });
    progress->payments.clear();
    Open();
    EXPECT_EQ(Dollars(), 50);
    // The refund fills the wallet without raising OnIncome, so money the player already had is not
    // counted as earned again.
    EXPECT_EQ(income, 0);
    ASSERT_EQ(progress->payments.size(), 1u);
    EXPECT_EQ(progress->payments[0].place, "room_price_restore");
    EXPECT_EQ(progress->payments[0].amount, 50);
    EXPECT_EQ(progress->payments[0].amountBefore, 0);
    EXPECT_EQ(Room(kRoom2).Level(), 1);
    EXPECT_EQ(PreferenceStore::GetInt(kPendingKey), 0);
    // Price and wallet are both back at 50: the refund also clears what had been paid on the pad,
    // so the level can be bought again in full.
    EXPECT_EQ(Upgrader(kRoom2).NextUpgradeCost()->Price[0].value, 50);

    // The pending mark was cleared by the refund, so another restart must leave 50 and not add up
    // to 100.
    Load();
    Open();
    EXPECT_EQ(Dollars(), 50);  // once
}

}  // namespace
