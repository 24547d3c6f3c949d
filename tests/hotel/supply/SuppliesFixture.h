#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/guests/Customer.h"
#include "characters/guests/CustomersController.h"
#include "characters/guests/GuestsFixture.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "core/storage/PreferenceStore.h"
#include "hotel/cabins/ToiletCabin.h"
#include "hotel/cabins/ToiletController.h"
#include "hotel/rooms/RoomsFixture.h"
#include "hotel/storage/StorageRoom.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/storage/TrashBin.h"
#include "hotel/supply/BuySupplierEvent.h"
#include "hotel/supply/OnSupplyItemStateChanged.h"
#include "hotel/supply/Supplier.h"
#include "hotel/supply/SupplierBase.h"
#include "hotel/supply/SupplyManager.h"
#include "progression/upgrades/staff/SupplierUpgrader.h"

/// A hotel session with people and carried items in it.
class SuppliesSession : public HotelTestSession, public ICustomersSession, public IItemsSession {
public:
    ICustomersSession* CustomersSession() override { return this; }
    IItemsSession* ItemsSession() override { return this; }
    // ItemEvents returns the same object, so everything sent through either accessor reaches the
    // one listener.
    GameEventSystem& Events() override { return events; }
    ICustomersHotel* CustomersHotel() const override { return hotel; }
    const RemoteData* CurrentRemoteData() const override { return data->currentRemoteData; }
    const GameEventSystem& ItemEvents() const override { return events; }
    const ItemsTransferData& ItemsTransfer() const override { return *data->itemsTransferData; }

    // Not owned. It is null until Open sets it, which happens before the hotel is initialized with
    // this session.
    ICustomersHotel* hotel = nullptr;
};

/// A garden hotel of one area with the shipped toilet room and storage room side by side on open floor, real guests
/// that arrive wherever they are sent on the next frame, and a supply manager. Each cabin serves two guests a roll,
/// for 2 seconds each, and each guest pays 10.
class SuppliesFixture : public HotelFixture {
protected:
    // Serves both as the id to unlock and as part of the key under which cabin states are saved.
    static constexpr const char* kToilet = "Zone_T.Toilet";
    static constexpr const char* kStation = "Supplier";
    // Tests depend on these numbers: the 10 per visit, 2 seconds inside, 2 guests per roll, the
    // toilet's price of 10 and the supplier's capacities of 2 and 3. The ids under roomUnlockData
    // have to match those used in the scene.
    static constexpr const char* kAsset = R"(
initializAmountOfMoney: [{Dollar: 0}]
timeToWithdrawMoney: 1
roomUpgradeData: RoomUpgradeData
itemsTransferData: ItemsTransferData
remoteData:
  - Id: Hotel_1
    moneyCountInStack: 100
    toiletUseReward: 10
    customerInToiletDuration: 2
    customersPerToiletPaperPack: 2
    vendingUseReward: 15
    vendingUseDuration: 1
    customersToEmptyVending: 1
    upgradeEventsRewardInfo: [{upgradeType: Toilet, level: 1, starsReward: 5}, {upgradeType: Supplier, level: 1, starsReward: 3}]
    supplierUpgradeData: [{movementSpeed: 6, capacity: 2}, {movementSpeed: 7, capacity: 3}]
    roomUnlockData:
      - {Id: Zone_T, costs: [0]}
      - {Id: Zone_T.Toilet, costs: [10]}
      - {Id: Supplier, costs: [50, 100]}
      - {Id: Zone_V, costs: [0]}
      - {Id: Zone_V.Wending, costs: [20]}
  - Id: Hotel_2
ingameOfferData:
  ingameOfferInfoByHotel: [{id: Hotel_1}, {id: Hotel_2}]
)";
    // StorageTest replaces the text places/garden/StorageRoom in this string, and SendGuest looks
    // up Zone_T/Zone_T.Toilet, so renaming either breaks tests elsewhere. The ground reaches from
    // -10 to 14 in z, which puts the parking spots at -30 and -40 well off the floor.
    static constexpr const char* kScene = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial, cleanerManager: Cleaning, supplyManager: Supply, storages: [Storage],
        mainEntrance: Door, navMesh: .}
NavSurface: {agentRadius: 0.5}
children:
  Guests: {CustomersController: {customerReferences: [Test/Guest]}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
  Cleaning: {TestCleaningManager: {}}
  Supply: {SupplyManager: {}}
  Ground: {WalkableArea: {center: [10, 0, 2], size: [40, 24]}}
  Door: {at: [4, 0, -8]}
  Zone_T:
    Hallway: {id: Zone_T, roomUpgrader: .}
    RoomUpgrader: {upgradeEventType: Zone}
    children:
      Zone_T.Toilet: {use: places/garden/ToiletRoom, children: {Pile: {StackOfMoney: ~, TestPile: {}}}}
  Storage: {use: places/garden/StorageRoom, at: [12, 0, 0]}
)";
    // Templates laid over the shipped ones. The carrier hands over and takes items through the
    // trigger on its Reach child, so it has to stand close to a holder, and it carries at most 5
    // items.
    static inline const Sandbox::Files kFiles = {
        {"templates/Test/Guest.yaml",
         "use: people/guests/Gent\nCustomer: {movement: ., anim: .}\n"
         "CustomerAnimator: {animator: Model}\nFakeMovement: {}\n"},
        // The host's stack, as the player's template carries it.
        {"templates/Test/Carrier.yaml", R"(
BoxCollider: {size: [1, 1, 1], center: [0, 1.2, 0], blocking: false}
CharacterItemsHolder: {holderType: Player, canAddFromTypes: [Shelf], canGiveToTypes: [ToiletCabin, Vending, Trashbin],
                       itemsRoot: Items, interactionHandler: Reach, useLongLoadAnimation: true, maxBoxesCount: 5}
children:
  Items: {}
  Reach: {BoxCollider: {trigger: true, size: [2.4, 2, 2.4], center: [0, 1, 0]}, ItemsHoldersInteractionHandler: {}}
)"},
    };

    SuppliesFixture() : HotelFixture(kFiles) {
        // The YAML names these types, so they must be registered before anything that uses them is
        // spawned.
        sandbox.Types().Add<TestCleaningManager, TestZonePlayer, FakeMovement>();
        LumKitGameConfig config;
        config.pricesBalance = config.customBalance = config.softOfferBalance = "null";
        // The fields must be filled before Initialize runs on them, and progress is built from the
        // initialized data.
        engine::ReadFields(*supplies.data, engine::Node::Parse(kAsset));
        supplies.data->Initialize(config);
        progress.emplace(*supplies.data, supplies.events);
        // Attached before any hotel exists, so heard also contains the events raised during Open.
        supplies.events.Listener.Add(&supplies, [this](const IEvent& record) { Hear(record); });
        // The settings file has to exist and be selected before the SDK manager is created.
        platformFiles.Write("publisher.json", "{}");
        sdk::Publisher::UseSettingsFile(platformFiles.Path() / "publisher.json");
        engine::Object::Create("SDKManager").Add<QV::SDKManager>();
        sounds.emplace(time, engine::Asset<SoundData>("SoundData").Shared(), soundsRoot);
        // The locator is given a pointer into this fixture, so the destructor has to take it back.
        ServiceLocator<SoundService>::Register(&*sounds);
    }
    // The body runs before the members are destroyed, so the sound service is still alive when it
    // is unregistered.
    ~SuppliesFixture() override { ServiceLocator<SoundService>::Unregister(&*sounds); }

    /// Builds the hotel; `unlocked` ids are in the unlock list first.
    Hotel& Open(const std::vector<std::string>& unlocked = {kToilet}, const std::string& scene = kScene) {
        // Unlocking comes first because the rooms read their unlock state while the hotel is
        // built.
        for (const std::string& id : unlocked) supplies.data->UnlockItem(id);
        // A later call overwrites the pointer. Tests that restart destroy the old hotel
        // themselves, while supplies and its data live on and carry the progress over.
        hotel = &*sandbox.Spawn(scene).Get<Hotel>();
        supplies.hotel = hotel;
        building = hotel->Initialize(supplies);
        // Up to 5 seconds are allowed for the build. EXPECT is used because the ASSERT macros need
        // a function that returns void.
        EXPECT_TRUE(sandbox.RunUntil([&] { return !building.IsRunning(); }, 5));
        return *hotel;
    }

    ToiletController& Toilets() { return *hotel->InChildren<ToiletController>(engine::Search::IncludeInactive); }
    // The index is not checked; this room has cabins 0 and 1.
    BaseCabin& Cabin(int index) { return *Toilets().Cabins()[static_cast<std::size_t>(index)]; }
    StorageRoom& Storage() { return *hotel->InChildren<StorageRoom>(engine::Search::IncludeInactive); }
    StorageShelf& Shelf() { return *Storage().Shelves()[0]; }
    TrashBin& Bin() { return *hotel->InChildren<TrashBin>(); }
    CustomersController& Guests() { return *hotel->InChildren<CustomersController>(); }

    /// A guest made where it is told, with nothing more to do after the toilet.
    Customer& NewGuest(engine::Vec3 at) {
        engine::Task<engine::Ref<Customer>> made = Guests().CreateCustomer(hotel->GetObject(), at, false);
        EXPECT_TRUE(sandbox.RunUntil([&] { return !made.IsRunning(); }, 1));
        // The task has finished by now, so its result can be read directly, without a coroutine to
        // await it.
        return *made.await_resume();
    }
    /// A guest that starts at the pay point and is sent to the toilets, as the guests controller sends it.
    Customer& SendGuest() {
        Customer& guest = NewGuest(hotel->GetObject().Find("Zone_T/Zone_T.Toilet/PayPoint")->Position());
        Toilets().SendCustomerToCabin(guest);
        return guest;
    }

    CharacterItemsHolder& Carrier() {
        // Made on first use and then reused, so later calls in a test return the same carrier with
        // whatever it holds. It starts far from every holder and takes nothing until moved.
        if (!carrier) {
            carrier = &*sandbox.Spawn("use: Test/Carrier\nat: [0, 0, -30]").Get<CharacterItemsHolder>();
            carrier->Initialize(engine::Ref<IItemsSession>(&supplies));
        }
        return *carrier;
    }
    void StandAt(engine::Behaviour& who, engine::Vec3 where) {
        who.GetObject().SetPosition(where);
        // The frames let triggers notice the new position. They also use up a little game time,
        // which matters for tight timing checks.
        sandbox.RunFrames(2);
    }
    /// Where whoever hands over or takes at a holder stands.
    static engine::Vec3 ReachOf(const ItemsHolderBase& holder) {
        return holder.InteractionHandler() ? holder.InteractionHandler()->Position() : holder.Position();
    }

    SupplierBase& Station() { return *hotel->InChildren<SupplierBase>(engine::Search::IncludeInactive); }
    /// The player pays the station's pad for the supplier's hire.
    Supplier& HireSupplier() {
        const engine::Ref<SupplierUpgrader> upgrader = Station().Upgrader();
        // Sets the balance rather than adding to it, to exactly the price of the next level, which
        // is 50 for a first hire.
        supplies.data->wallet->SetValue(Currency::Dollar, upgrader->NextUpgradeCost()->MaxValue());
        TestZonePlayer& player = ZonePlayer();
        StandAt(player, upgrader->ActiveZone()->Position());
        EXPECT_TRUE(sandbox.RunUntil([&] { return static_cast<bool>(upgrader->Sup()); }, 5));
        // Steps off the pad, so the player is not left standing where the next level is sold.
        StandAt(player, {0, 0, -40});
        return *upgrader->Sup();
    }
    TestZonePlayer& ZonePlayer() {
        // Created once at z = -40, away from the pads, so nothing is bought before a test moves
        // it.
        if (!zonePlayer) {
            zonePlayer = &*sandbox
                               .Spawn(
                                   "SphereCollider: {radius: 0.3}\nInteractionWithZone: {}\nTestZonePlayer: {}\n"
                                   "at: [0, 0, -40]")
                               .Get<TestZonePlayer>();
        }
        return *zonePlayer;
    }

    static std::string SavedState(int index) {
        // The cabin index follows the hotel id directly: cabin 0 is stored as
        // State_Zone_T.Toilet_Hotel_10 and cabin 1 as State_Zone_T.Toilet_Hotel_11. The result is
        // "none" if nothing was saved.
        return PreferenceStore::GetString(fmt::format("State_{}_Hotel_1{}", kToilet, index), "none");
    }
    static bool Shown(const engine::Object& root, const std::string& path) {
        const engine::Ref<engine::Object> found = root.Find(path);
        // A path that is not found counts as not shown. Only the object's own flag is read, so an
        // inactive parent makes no difference.
        return found && found->IsActiveSelf();
    }

    TempFolder platformFiles;
    TimeService time;
    engine::Object& soundsRoot = engine::Object::Create("SoundsRoot");
    std::optional<SoundService> sounds;
    SuppliesSession supplies;
    // Declared after supplies, from whose data and events it is built, so it is destroyed before
    // them.
    std::optional<RoomsProgress> progress;
    Hotel* hotel = nullptr;
    CharacterItemsHolder* carrier = nullptr;
    TestZonePlayer* zonePlayer = nullptr;
    // Grows for the whole test, across restarts too; tests clear it to look at one phase alone.
    std::vector<std::string> heard;

private:
    // Other kinds of event are ignored, so the lists tests compare hold only supply and zone
    // entries.
    void Hear(const IEvent& record) {
        using State = OnSupplyItemStateChanged::SupplyItemState;
        if (const auto* supply = record.As<OnSupplyItemStateChanged>()) {
            // Every state except Empty is written as full, None included.
            heard.push_back(fmt::format("supply {}", supply->itemState == State::Empty ? "empty" : "full"));
        } else if (const auto* zone = record.As<ZoneStateEvent>()) {
            // An alert that ends with a player set becomes "zone served by player"; without one,
            // as when a supplier restocks, it is just "zone served".
            heard.push_back(
                fmt::format("zone {}{}", zone->isAlertActive ? "alert" : "served", zone->player ? " by player" : ""));
        }
    }
};
