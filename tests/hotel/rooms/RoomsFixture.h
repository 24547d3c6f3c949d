/*
 * Builds a small hotel around the garden's first area and gives tests the means to act in it. The
 * constructor registers the test types, starts the platform, loads the game data and registers the
 * sounds; Open then builds the scene. Load and Open together imitate a restart, as Load saves the
 * old data to the preferences and reads it back into a new GameData. RoomsProgress listens on the
 * session's bus and keeps what tests compare later, while the player, guests and cleaners are bare
 * bodies moved from point to point. References into the hotel last only until TakeDown.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/SoundService.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/services/ServiceLocator.h"
#include "core/session/SessionSeams.h"
#include "core/storage/PreferenceStore.h"
#include "core/time/TimeService.h"
#include "core/ui/UIController.h"
#include "hotel/HotelFixture.h"
#include "hotel/ZoneFixture.h"
#include "hotel/parts/ICleaningDispatcher.h"
#include "hotel/parts/ICleaningWorker.h"
#include "hotel/reception/Concierge.h"
#include "hotel/reception/Reception.h"
#include "hotel/reception/ReceptionZone.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/Furniture.h"
#include "hotel/rooms/Hallway.h"
#include "hotel/rooms/RoomEvents.h"
#include "hotel/rooms/Rooms.h"
#include "hotel/zones/ZoneStateEvent.h"
#include "platform/SDKManager.h"
#include "progression/ProgressSession.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/Publisher.h"
#include "support/Taps.h"
#include "ui/popups/PopupOptionCell.h"
#include "ui/popups/SeveralOptionsPopup.h"

/// The cleaning dispatcher, as the rooms that turn dirty see it.
class TestCleaningManager : public engine::Behaviour, public IHotelPart, public ICleaningDispatcher {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/) override {}
    // Filing a room is only noted and nobody is sent, so a dirty room waits until the test itself
    // has it cleaned.
    void SetDirtyApartment(Apartment& room) override { filed.push_back(room.Id()); }
    std::vector<std::string> filed;
};

/// A hired cleaner that cleans at its own pace.
class TestCleaner : public engine::Behaviour, public ICleaningWorker {
public:
    float CleaningSpeed() const override { return speed; }
    // Spots per second: at 2 a spot takes half a second, against 1.25 seconds for the player's
    // 0.8.
    float speed = 2;
    DESIGNER_FIELDS(speed)
};

/// The session as pads and upgraders see it, over the hotel session's data and bus; it records room levels as the
/// game session does, and keeps what its bus carried.
class RoomsProgress : public ProgressSession {
public:
    RoomsProgress(GameData& data, GameEventSystem& bus) : data(data), bus(bus) {
        bus.Listener.Add(this, [this](const IEvent& record) { Hear(record); });
        SetCurrent(this);
    }
    // The current session is cleared whichever object holds that place, so an old session has to
    // be destroyed before its successor is constructed.
    ~RoomsProgress() override { SetCurrent(nullptr); }

    GameData& Data() override { return data; }
    GameEventSystem& EventBus() override { return bus; }
    engine::Camera* WorldCamera() override { return nullptr; }
    int& UnlockOrUpgradeCounts() override { return counts; }
    void CollectStars(int count, engine::Vec3, const std::string&, float) override { stars += count; }
    void UnlockHandler(const std::string&) override {}
    void UnlockStend(const std::string&) override {}
    void UpgradeRoom(const std::string& id, engine::Ref<BaseUpgrader>, int level, int variant, bool) override {
        // The hook is optional and may be unset. When it is set it hears of the room before the
        // unlock and the level are written to the data.
        if (const auto& unlock = SessionSeams::UnlockApartment()) unlock(id);
        data.UnlockItem(id);
        data.UpgradeRoom(id, level, variant);
    }

    // Held by reference: this object must not outlive the GameData it was made with.
    GameData& data;
    GameEventSystem& bus;
    int counts = 0;
    int stars = 0;
    std::vector<std::string> freed;
    std::vector<CurrencyChangeEvent> payments;
    std::vector<AnalyticsItemUpgrade> upgrades;
    std::vector<ZoneStateEvent> zoneStates;

private:
    void Hear(const IEvent& record) {
        // A freed room becomes a line such as "Zone_1.Room_01 player false", where the last word
        // is wasCleanedByPlayer. A record without a room is written with "?".
        if (const auto* free = record.As<ApartmentIsFree>()) {
            freed.push_back(fmt::format("{} player {}", free->room ? free->room->Id() : "?", free->wasCleanedByPlayer));
        }
        if (const auto* payment = record.As<CurrencyChangeEvent>()) payments.push_back(*payment);
        if (const auto* upgrade = record.As<AnalyticsItemUpgrade>()) upgrades.push_back(*upgrade);
        if (const auto* zone = record.As<ZoneStateEvent>()) zoneStates.push_back(*zone);
    }
};

/// The garden hotel's first area, as it is shipped, in a hotel with a reception, the cleaning dispatcher, guests that
/// arrive wherever they are sent, the player and the shipped sounds. Guests sleep 2 seconds.
class RoomsFixture : public HotelFixture {
protected:
    static constexpr const char* kRoom1 = "Zone_1.Room_01";
    static constexpr const char* kRoom2 = "Zone_1.Room_02";
    // The second room is listed at 20 and 100 for its first two levels, and the tests see it asked
    // at half, 10 and 50. Level 2 earns 3 stars as Room but 5 as RoomRw, so the star count tells
    // which kind of upgrade took place.
    static constexpr const char* kAsset = R"(
initializAmountOfMoney: [{Dollar: 0}]
timeToWithdrawMoney: 1
roomUpgradeData: RoomUpgradeData
remoteData:
  - Id: Hotel_1
    moneyCountInStack: 100
    roomBusyTime: 2
    roomIncomeData: [{level: 1, rentPrice: {Dollar: 5}, tips: {Dollar: 2}}, {level: 2, rentPrice: {Dollar: 15}, tips: {Dollar: 6}}]
    upgradeEventsRewardInfo: [{upgradeType: Room, level: 1, starsReward: 2}, {upgradeType: Room, level: 2, starsReward: 3},
                              {upgradeType: RoomRw, level: 2, starsReward: 5}]
    roomUnlockData:
      - {Id: Zone_1, costs: [0]}
      - {Id: Zone_1.Room_01, costs: [0, 50, 180]}
      - {Id: Zone_1.Room_02, costs: [20, 100, 200]}
      - {Id: Zone_1.Cleaner, costs: [40, 65, 170]}
      - {Id: Zone_1.Room_03, costs: [60, 160, 320]}
  - Id: Hotel_2
ingameOfferData:
  ingameOfferInfoByHotel: [{id: Hotel_1}, {id: Hotel_2}]
)";
    // The names in the Hotel line refer to the children below it. The reception's Zone has no
    // collider here, which is why serving calls its trigger methods directly.
    static constexpr const char* kScene = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial, reseption: Lobby, mainEntrance: Door, tutorialEntrance: Door,
        cleanerManager: Cleaning}
children:
  Guests: {TestGuests: {}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
  Cleaning: {TestCleaningManager: {}}
  Door: {at: [0, 0, -30]}
  Lobby:
    Reception: {id: Lobby.Reception, zone: Zone, stack: Pile, positions: [{Id: Reception_1, transform: Desk}]}
    children:
      Zone: {ReceptionZone: {}}
      Pile: {at: [0, 0, -5], TestPile: {}}
      Desk: {at: [0, 0, 0]}
  Zone_1: {use: places/garden/Zone_1}
)";

    // The test types have to be known before a scene that names them is parsed. The sounds come
    // last and are registered by address, so the service must stay where it is until the
    // destructor unregisters it.
    RoomsFixture() {
        sandbox.Types().Add<TestCleaningManager, TestCleaner, TestZonePlayer>();
        StartPlatform();
        Load();
        sounds.emplace(time, engine::Asset<SoundData>("SoundData").Shared(), soundsRoot);
        ServiceLocator<SoundService>::Register(&*sounds);
    }
    // The body runs before the members are destroyed, so the service is taken out of the locator
    // while it still exists.
    ~RoomsFixture() override { ServiceLocator<SoundService>::Unregister(&*sounds); }

    /// A fresh read of the game data over the same preferences, as after a restart.
    void Load() {
        // There is no data yet on the first call, made by the constructor. On later calls the old
        // data is marked as changed and saved, so what the test did reaches the new GameData
        // through the preferences.
        if (session.data && session.data->savedGameData) {
            session.data->Dirty();
            session.data->Save();
        }
        // RoomsProgress refers to the data being replaced, so it is dropped here and made again
        // over the new data.
        progress.reset();
        LumKitGameConfig config;
        config.pricesBalance = config.customBalance = config.softOfferBalance = "null";
        session.data = std::make_unique<GameData>();
        engine::ReadFields(*session.data, engine::Node::Parse(kAsset));
        session.data->Initialize(config);
        progress.emplace(*session.data, session.events);
    }
    void StartPlatform() {
        platformFiles.Write("publisher.json", "{}");
        // The settings path is set before the SDKManager is created, so the platform starts with
        // the file of this test's own folder.
        sdk::Publisher::UseSettingsFile(platformFiles.Path() / "publisher.json");
        engine::Object::Create("SDKManager").Add<QV::SDKManager>();
    }

    /// Builds the hotel; a hotel that stands already is taken down first, as at a hotel switch.
    Hotel& Open() {
        if (hotel) TakeDown();
        hotel = &Build(kScene);
        return *hotel;
    }
    void TakeDown() {
        // Needs a standing hotel; Open checks for one first. Switching the hotel off before
        // destroying it lets its parts react to going inactive, and the one frame afterwards
        // separates the old hotel from the next one built.
        hotel->GetObject().SetActive(false);
        hotel->GetObject().Destroy();
        hotel = nullptr;
        sandbox.RunFrames(1);
    }

    ::Rooms& Registry() { return *hotel->InChildren<::Rooms>(engine::Search::IncludeInactive); }
    Apartment& Room(const std::string& id) {
        // Inactive rooms are searched too. An unknown id throws, so a misspelled one stops the
        // test with its name.
        for (const auto& room : hotel->AllInChildren<Apartment>(engine::Search::IncludeInactive)) {
            if (room->Id() == id) return *room;
        }
        throw std::runtime_error("no room " + id);
    }
    RoomUpgrader& Upgrader(const std::string& id) { return *Room(id).Upgrader(); }
    UnlockZone& Pad(const std::string& id) { return *Upgrader(id).ActiveZone(); }
    // The pointers belong to the standing hotel and have to be fetched again after each Open.
    std::vector<CleaningZone*> Spots(const std::string& id) {
        std::vector<CleaningZone*> spots;
        for (const auto& spot : Room(id).GetCleaningZones()) spots.push_back(spot.Get());
        return spots;
    }
    TestCleaningManager& Cleaning() { return *hotel->InChildren<TestCleaningManager>(); }

    /// The player walks to a point and stands still there.
    engine::Object& Player() {
        // The player is spawned on first use and kept outside the hotel, so it survives a TakeDown
        // and can still be standing on a spot when the hotel is replaced.
        if (!player) {
            player = &sandbox.Spawn(
                "SphereCollider: {radius: 0.3}\nInteractionWithZone: {}\nTestZonePlayer: {}\nat: [0, 0, -50]");
        }
        return *player;
    }
    void StandAt(engine::Object& character, engine::Vec3 where) {
        // The body is set down at the point in one step, and two frames follow so that the
        // triggers can notice who entered or left.
        character.SetPosition(where);
        sandbox.RunFrames(2);
    }
    void WalkAway(engine::Object& character) { StandAt(character, {0, 0, -50}); }
    // Each call spawns another cleaner, unlike Player, so a test has to keep the reference it
    // gets.
    engine::Object& Cleaner() {
        return sandbox.Spawn(
            "SphereCollider: {radius: 0.3}\nInteractionWithZone: {}\nTestCleaner: {}\nat: [0, 0, -60]");
    }

    /// The player serves at the desk until a guest has been sent to a room.
    void ServeAGuest() {
        // A concierge flagged as the player is made once and handed to the zone as if it had
        // walked in. StopServing uses the same body and therefore needs an earlier ServeAGuest.
        if (!concierge) {
            engine::Object& body = sandbox.Spawn("Concierge: {id: Reception_1}\nBoxCollider: {}");
            concierge = &*body.Get<Concierge>();
            concierge->SetPlayer(true);
        }
        hotel->InChildren<ReceptionZone>()->OnTriggerEnter(*concierge->Get<engine::Collider>());
    }
    void StopServing() { hotel->InChildren<ReceptionZone>()->OnTriggerExit(*concierge->Get<engine::Collider>()); }

    float Dollars() const { return session.data->wallet->GetValue(Currency::Dollar); }
    void SetDollars(float value) { session.data->wallet->SetValue(Currency::Dollar, value); }
    bool Loops() { return !sounds->Playing(SoundType::cleaning_process).empty(); }
    // A path that leads nowhere counts as not shown. Only the object's own switch is read, so a
    // child of a hidden parent can still count as shown.
    static bool Shown(const engine::Object& root, const std::string& path) {
        const engine::Ref<engine::Object> found = root.Find(path);
        return found && found->IsActiveSelf();
    }

    TempFolder platformFiles;
    // Optional because it is rebuilt with every load, always after the new data is in place.
    std::optional<RoomsProgress> progress;
    TimeService time;
    // The clock and this root are declared before the sound service that is constructed from them,
    // and so they are also destroyed after it.
    engine::Object& soundsRoot = engine::Object::Create("SoundsRoot");
    std::optional<SoundService> sounds;
    Hotel* hotel = nullptr;
    engine::Object* player = nullptr;
    Concierge* concierge = nullptr;
};
