/*
 * Extends the rooms' test hotel with a walkable floor, the real cleaning dispatcher, a cleaner's
 * station and a receptionist for hire. The constructor replaces the data loaded by RoomsFixture
 * with kStaffAsset, and OpenStaffed builds kStaffScene over it. Upgrade shows go through
 * TestStaffShows, which answers during the event itself, while StaffLog turns the staff events of
 * the same bus into text. Tests that restart the game use LoadStaffData or Reopen, since the
 * inherited Load and Open bring back the plain rooms' data and scene.
 */
#pragma once

#include <string>
#include <vector>

#include "characters/money/BoosterUsedEvent.h"
#include "characters/staff/Cleaner.h"
#include "characters/staff/CleanerAnimator.h"
#include "characters/staff/WorkerSkinHandler.h"
#include "engine/render/mesh/ModelView.h"
#include "hotel/cleaning/BuyCleanerEvent.h"
#include "hotel/cleaning/CleanerBasePoint.h"
#include "hotel/cleaning/CleaningManager.h"
#include "hotel/rooms/RoomsFixture.h"
#include "progression/upgrades/staff/CleanerUpgrader.h"
#include "progression/upgrades/staff/ReceptionUpgrader.h"

/// The hotel's show queue as the staff upgraders see it: each worker's show reaches its worker at once.
class TestStaffShows : public engine::Behaviour, public IHotelPart {
public:
    void Initialize(engine::Ref<IHotelSession> session) override {
        session->EventBus().Listener.Add(this, [this](const IEvent& record) {
            const auto* show = record.As<ShowUpgradeEvent>();
            if (!show) return;
            ++shows;
            // The callback runs inside the emit, so an upgrade that waits for its show is applied
            // before the emitting call returns. A show without a callback is only counted.
            if (show->onPositonReachedCallback) show->onPositonReachedCallback();
        });
    }
    int shows = 0;
};

/// What the bus carried about staff, as words.
class StaffLog : public engine::Tracked {
public:
    explicit StaffLog(GameEventSystem& bus) {
        bus.Listener.Add(this, [this](const IEvent& record) { Hear(record); });
    }
    std::vector<std::string> lines;

private:
    void Hear(const IEvent& record) {
        // The two checks are independent, and a record that matched both would add two lines, the
        // purchase first. A purchase without a hallway is written as "none".
        if (const auto* bought = record.As<BuyCleanerEvent>()) {
            lines.push_back("cleaner for " + (bought->parentSection ? bought->parentSection->Id() : "none"));
        }
        if (record.As<StaffEvent>()) lines.push_back("staff");
    }
};

/// The garden hotel's first area on its own floor, with a cleaner's station in front of the rooms, the real cleaning
/// dispatcher, and a reception whose staff receptionist at its one desk is hired by its own pad.
class StaffFixture : public RoomsFixture {
protected:
    // The same id names the station's object in the scene, its prices in roomUnlockData and its
    // level in the save, so the three have to change together.
    static constexpr const char* kStation = "Zone_1.Cleaner";
    static constexpr engine::Vec3 kStationAt{3, 0, 15};
    // Differs from the rooms' data where staff need it: the second room's first level costs 0, and
    // the cleaner has four prices but only three speed rows, which lets a test reach a level
    // beyond the table.
    static constexpr const char* kStaffAsset = R"(
initializAmountOfMoney: [{Dollar: 0}]
timeToWithdrawMoney: 1
roomUpgradeData: RoomUpgradeData
remoteData:
  - Id: Hotel_1
    moneyCountInStack: 100
    roomBusyTime: 2
    roomIncomeData: [{level: 1, rentPrice: {Dollar: 5}, tips: {Dollar: 2}}]
    upgradeEventsRewardInfo: [{upgradeType: Cleaner, level: 2, starsReward: 4}]
    cleanerUpgradeSpeedData:
      - {speedMovement: 4.0, serveTime: 1.0}
      - {speedMovement: 4.5, serveTime: 1.5}
      - {speedMovement: 5.0, serveTime: 2.0}
    roomUnlockData:
      - {Id: Zone_1, costs: [0]}
      - {Id: Zone_1.Room_01, costs: [0, 50, 180]}
      - {Id: Zone_1.Room_02, costs: [0, 100, 200]}
      - {Id: Zone_1.Room_03, costs: [60, 160, 320]}
      - {Id: Zone_1.Cleaner, costs: [40, 65, 170, 670]}
      - {Id: Lobby.Reception, costs: [30]}
  - Id: Hotel_2
ingameOfferData:
  ingameOfferInfoByHotel: [{id: Hotel_1}, {id: Hotel_2}]
)";
    // The floor spans x from 0 to 32.4 and z from 0 to 18, so it holds the station at (3, 15) and
    // the desk at (30, 4). The reception trigger, 3 by 6 around (31.5, 4), covers x 30 to 33 and z
    // 1 to 7; Staff_1 is placed at its centre and so stands inside it once active.
    static constexpr const char* kStaffScene = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial, reseption: Lobby, mainEntrance: Door, tutorialEntrance: Door,
        cleanerManager: Cleaning, navMesh: .}
NavSurface: {}
children:
  Guests: {TestGuests: {}}
  Shows: {TestStaffShows: {}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
  Cleaning: {CleaningManager: {}}
  Door: {at: [0, 0, -30]}
  LobbyFloor: {WalkableArea: {center: [16.2, 0, 9], size: [32.4, 18]}}
  Lobby:
    Reception: {id: Lobby.Reception, zone: Zone, stack: Pile, upgrader: ., concierges: [Staff_1],
                positions: [{Id: Reception_1, transform: Desk_1}]}
    ReceptionUpgrader: {activateZone: Pad, upgradeEventType: Reception, analyticsPlacement: Reception_Upgrade}
    children:
      Zone: {at: [31.5, 0, 4], BoxCollider: {trigger: true, size: [3, 2, 6], center: [0, 1, 0]}, ReceptionZone: {}}
      Pile: {at: [0, 0, -5], TestPile: {}}
      Desk_1: {at: [30, 0, 4]}
      Staff_1: {use: places/garden/Receptionist, at: [31.5, 0, 4]}
      Pad: {use: progression/UnlockPad, at: [24, 0, 2]}
  Zone_1:
    use: places/garden/Zone_1
    children:
      Zone_1.Cleaner: {use: places/garden/CleanerStation, at: [3, 0, 15]}
)";

    // The base constructor has already loaded its own data by now, so this second load is the one
    // that counts. The type is registered before any scene naming it is built.
    StaffFixture() {
        sandbox.Types().Add<TestStaffShows>();
        LoadStaffData();
    }

    /// A fresh read of the game data over the same preferences, as after a restart.
    void LoadStaffData() {
        if (session.data && session.data->savedGameData) {
            session.data->Dirty();
            session.data->Save();
        }
        // The progress session keeps a reference to the game data, so it has to go before that
        // data is replaced.
        progress.reset();
        LumKitGameConfig config;
        config.pricesBalance = config.customBalance = config.softOfferBalance = "null";
        session.data = std::make_unique<GameData>();
        engine::ReadFields(*session.data, engine::Node::Parse(kStaffAsset));
        session.data->Initialize(config);
        progress.emplace(*session.data, session.events);
        // Making the log anew also empties it: events from before the load are gone afterwards.
        staffLog.emplace(session.events);
    }

    Hotel& OpenStaffed() {
        if (hotel) TakeDown();
        hotel = &Build(kStaffScene);
        return *hotel;
    }
    /// The hotel is left and opened again over what was saved.
    Hotel& Reopen() {
        // The hotel goes first, so its teardown still works on the old data and anything it
        // changes there is included in the save that LoadStaffData makes.
        TakeDown();
        LoadStaffData();
        return OpenStaffed();
    }

    CleanerBasePoint& Station() { return *hotel->InChildren<CleanerBasePoint>(engine::Search::IncludeInactive); }
    CleanerUpgrader& StationUpgrader() { return *Station().CleanerUpgrader(); }
    CleaningManager& Manager() { return *hotel->InChildren<CleaningManager>(); }
    Hallway& Hall() { return *hotel->InChildren<Hallway>(engine::Search::IncludeInactive); }
    /// Null until the cleaner's template has loaded.
    ::Cleaner* HiredCleaner() { return StationUpgrader().Cleaner().Get(); }
    ::Cleaner& WaitForCleaner() {
        // An ASSERT returns from its function without a value, so a helper that returns a
        // reference has to use EXPECT.
        EXPECT_TRUE(sandbox.RunUntil([&] { return HiredCleaner() != nullptr; }, 2));
        return *HiredCleaner();
    }
    /// The skin's object, by its name.
    std::string ShownSkin(::Cleaner& cleaner) {
        std::string shown;
        for (const char* name : {"Skin_1", "Skin_2", "Skin_3"}) {
            // Names are joined instead of returning the first hit. Two skins shown together give
            // "Skin_1Skin_2", which equals no expected name.
            if (Shown(cleaner.GetObject(), name)) shown += name;
        }
        return shown;
    }
    /// The player stands on the upgrader's pad until its next level is bought.
    void PayPad(BaseUpgrader& upgrader) {
        // Comparing with the level at the start lets the same helper pay for a hire and for any
        // later upgrade. The player then leaves, so the pad takes nothing towards the next level.
        const int before = upgrader.Level();
        StandAt(Player(), upgrader.ActiveZone()->Position());
        EXPECT_TRUE(sandbox.RunUntil([&] { return upgrader.Level() > before; }, 10));
        WalkAway(Player());
    }
    int SavedCleanerLevel() {
        const CleanerUnlockInfo* saved = session.data->GetCleanerUpgrades(kStation);
        // A station without a saved record counts as level 0, that is, not hired.
        return saved ? saved->level : 0;
    }

    std::vector<std::string>& StaffEvents() { return staffLog->lines; }

    std::optional<StaffLog> staffLog;
};
