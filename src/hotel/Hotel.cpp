/*
 * Brings a hotel to life in one long coroutine and takes it down again in OnDisable. Initialize
 * loads the player and the bill, registers the upgraders by id, creates the player, and then hands
 * the session to the rooms and the other parts, with the navigation mesh rebuilt on the way. Once
 * running, the hotel listens on the session's event bus and rebuilds the mesh when something
 * reaches its unlock level. The id map filled at the start serves the later lookups, the unlocking
 * of everything and the teardown.
 */
#include "hotel/Hotel.h"

#include <stdexcept>

#include "characters/camera/CameraController.h"
#include "characters/input/Input2DListener.h"
#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "core/session/LevelUpSeams.h"
#include "core/storage/BaseObject.h"
#include "core/ui/UIController.h"
#include "hotel/money/IBill.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/parts/ILevelReached.h"
#include "hotel/parts/IUnlocker.h"
#include "hotel/reception/Reception.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/Rooms.h"
#include "progression/missions/DailyMissionController.h"

namespace {

/// The level at which something has just been unlocked.
constexpr int kUnlockLevel = 1;

// Gives null when there is no UI controller, no input layer or no listener on that layer;
// CreatePlayer passes that null on to the player.
Input2DListener* JoystickLayer() {
    const engine::Ref<UIController> ui = UIController::Instance();
    engine::Object* layer = ui ? ui->InputManager() : nullptr;
    return layer ? layer->Get<Input2DListener>().Get() : nullptr;
}

}  // namespace

// The order carries dependencies: the session is stored before CreatePlayer reads it, the player
// exists before the camera gets it, and the rooms are ready before the visual unlock handler asks
// for their hallways. A throw from one of the loading steps leaves the later parts uninitialized
// and `wasInitialized` unset.
engine::Task<> Hotel::Initialize(engine::Ref<IHotelSession> session) {
    gameSession = session;
    GameData& data = session->Data();
    // Unlocks the hotel on the first visit only.
    if (!data.IsHotelUnlocked(id)) data.UnlockHotel(id);

    const engine::Template player = co_await engine::Template::Load(std::string(kPlayerAddress));
    RegisterUpgraders();
    co_await LoadBills();
    CreatePlayer(player);

    cameraRig = CameraController::Instance();
    if (cameraRig) cameraRig->Initialize(playerObject);
    if (cleanerManager) cleanerManager->Initialize(session);

    // A scene may bring a registry of its own; the hotel's is built over every room below it.
    rooms = InChildren<IRooms>(engine::Search::IncludeInactive);
    if (!rooms) rooms = GetObject().Add<::Rooms>(AllInChildren<Room>(engine::Search::IncludeInactive));
    if (rooms) rooms->Initialize(session);
    // Null when the scene brought another kind of registry; the hallways are then not handed over.
    // This has to happen before the handler is initialized below.
    const engine::Ref<::Rooms> registry = rooms.As<::Rooms>();
    const auto shows = visualUnlockHandler.As<UpgradeUnlockVisualHandler>();
    if (registry && shows) shows->SetHallways(registry->ShowHallways());
    if (visualUnlockHandler) visualUnlockHandler->Initialize(session);
    // The first of two rebuilds: this one follows the rooms and comes before the customers, the
    // second follows the check of the upgraders.
    co_await UpdateNavMesh();

    if (customersController) customersController->Initialize(session);
    if (supplyManager) supplyManager->Initialize(session);
    for (const engine::Ref<IHotelPart>& storage : storages) storage->Initialize(session);
    if (reseption) reseption->Initialize(session);
    if (parking) parking->Initialize(session);
    if (elevator) elevator->Initialize(session);
    if (restaurant) restaurant->Initialize(session);
    if (pool) pool->Initialize(session, worldCamera);
    if (firezone) firezone->Initialize(session, worldCamera);
    if (bar) bar->Initialize(session);
    if (customizator) customizator->Initialize(session);
    if (tutorial) {
        tutorial->Initialize(session);
        // Kept so that OnDisable can deinitialize the listener separately from the tutorial.
        tutorialEvents = tutorial->AddEventsListener(session);
    }

    for (const engine::Ref<IUpgrader>& upgrader : AllInChildren<IUpgrader>(engine::Search::IncludeInactive)) {
        upgrader->CheckUpgradeLimited(true);
    }
    session->EventBus().Listener.Add(this, &Hotel::Events_Listener);
    // Tells OnDisable that there is a listener to remove, as it may run while Initialize is still
    // waiting at an earlier step.
    isListening = true;
    co_await UpdateNavMesh();

    if (offersController) offersController->Initialize(session);
    if (customizator) customizator->ApplyCustomizationByLevel(data.HotelLevel());
    // Captures the customizator's reference rather than the hotel, and tests it at each call.
    // OnDisable empties the function again.
    LevelUpSeams::ApplyDesignOfLevel() = [design = customizator](int level) {
        if (design) design->ApplyCustomizationByLevel(level);
    };
    if (inAppsShowController) inAppsShowController->Initialize(session);
    if (const engine::Ref<DailyMissionController> missions = DailyMissionController::Ins()) {
        missions->Initialize(session->AsGameSession(), id, *data.wallet);
    }

    // Set before the callbacks run, so that they already see an initialized hotel. Clearing
    // afterwards means that each subscriber hears of it once.
    wasInitialized = true;
    OnInitialized();
    OnInitialized.Clear();
}

// Falls back on the hotel's own position when no entrance is set.
engine::Vec3 Hotel::MainEntrance() const { return mainEntrance ? mainEntrance->Position() : Position(); }

// Null in two cases: there is no restaurant, or the part set there does not offer this interface.
// The two below work the same way.
ICustomerRestaurant* Hotel::Restaurant() const { return dynamic_cast<ICustomerRestaurant*>(restaurant.Get()); }

ICustomerRestingRoom* Hotel::Pool() const { return dynamic_cast<ICustomerRestingRoom*>(pool.Get()); }

ICustomerRestingRoom* Hotel::Firezone() const { return dynamic_cast<ICustomerRestingRoom*>(firezone.Get()); }

// The id comes from a BaseObject on the upgrader's own object. Upgraders without one all share the
// same id, so a second of them throws just as two equal ids do. Each upgrader found must also be a
// Behaviour, through which its object is reached.
void Hotel::RegisterUpgraders() {
    for (const engine::Ref<IUpgrader>& upgrader : AllInChildren<IUpgrader>()) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(upgrader.Get());
        const engine::Ref<BaseObject> named = behaviour->GetObject().Get<BaseObject>();
        const std::string upgraderId = named ? named->Id() : std::string();
        if (upgradesById.contains(upgraderId)) {
            throw std::runtime_error(fmt::format("Two upgraders have the id \"{}\"", upgraderId));
        }
        upgradesById[upgraderId] = upgrader;
    }
}

engine::Task<> Hotel::LoadBills() {
    // The enumerator's name doubles as the template's address, so renaming it changes what is
    // loaded.
    const std::string address(engine::EnumName(kPreloadedCurrency));
    const engine::Template bill = co_await engine::Template::Load(address);
    // Checked on the prototype, so that a wrong template stops Initialize here instead of failing
    // when a bill is first needed.
    if (!bill.Prototype().Get<IBill>()) throw std::runtime_error(fmt::format("The bill \"{}\" has no Money", address));
    moneyPrefab[kPreloadedCurrency] = bill;
}

// Places the player at the spawn point, or at the hotel itself when none is set, and makes it a
// child of the hotel.
void Hotel::CreatePlayer(const engine::Template& player) {
    const engine::Vec3 at = spawnPlayerPosition ? spawnPlayerPosition->Position() : Position();
    engine::Object& created =
        player.Instantiate({.parent = &GetObject(), .position = at, .rotation = engine::kNoRotation});
    created.SetName(std::string(kPlayerName));
    playerObject = created;
    playerCharacter = created.Get<IPlayerCharacter>();
    if (!playerCharacter) throw std::runtime_error("The player template has no PlayerCharacter");
    playerCharacter->Initialize(gameSession, JoystickLayer());
}

// Finishes without doing anything when the hotel has no navigation mesh, so callers need not
// check.
engine::Task<> Hotel::UpdateNavMesh() {
    if (navMesh) co_await navMesh->Rebuild();
}

// Events of other types give a null cast and are ignored, as is each level but 1: a part going
// from level 1 to 2 causes no rebuild. The listener returns nothing and does not wait for the
// rebuild.
void Hotel::Events_Listener(const IEvent& record) {
    const auto* reached = dynamic_cast<const ILevelReached*>(&record);
    if (reached && reached->ReachedLevel() == kUnlockLevel) RebuildAfterUnlock();
}

engine::Task<> Hotel::RebuildAfterUnlock() { co_await UpdateNavMesh(); }

// Each part is tested first, as it may be absent from this hotel. The level-up function is emptied
// before anything else, so that a level gained during the teardown applies no design.
void Hotel::OnDisable() {
    LevelUpSeams::ApplyDesignOfLevel() = {};
    if (customizator) customizator->ApplyCustomizationByLevel(0);
    if (visualUnlockHandler) visualUnlockHandler->Deinitialize();
    if (rooms) rooms->Deinitialize();
    if (customersController) customersController->Deinitialize();
    if (supplyManager) supplyManager->Deinitialize();
    if (pool) pool->Deinitialize();
    if (firezone) firezone->Deinitialize();
    if (restaurant) restaurant->Deinitialize();
    if (offersController) offersController->Deinitialize();
    if (tutorialEvents) tutorialEvents->Deinitialize();
    if (inAppsShowController) inAppsShowController->Deinitialize();
    for (auto& [upgraderId, upgrader] : upgradesById) {
        if (upgrader) upgrader->Deinitialize();
    }
    moneyPrefab.clear();
    // Both conditions are needed: the flag says that the listener was added, and the session may
    // have gone by now. Clearing the flag keeps a second disable from removing it again.
    if (isListening && gameSession) gameSession->EventBus().Listener.Remove(this, &Hotel::Events_Listener);
    isListening = false;
}

// Reaches the upgraders RegisterUpgraders has listed, so before Initialize gets that far it does
// nothing.
void Hotel::UnlockAll() {
    for (auto& [upgraderId, upgrader] : upgradesById) {
        if (upgrader) upgrader->ForceFullUpgrade();
    }
}

// Does nothing for an unknown id or for a stand without an unlocker; empty entries in the list are
// passed over.
void Hotel::UnlockStend(const std::string& stendId) {
    const auto stend = std::ranges::find_if(stends, [&](const auto& s) { return s && s->Id() == stendId; });
    if (stend == stends.end()) return;
    if (const engine::Ref<IUnlocker> unlocker = (*stend)->GetObject().Get<IUnlocker>()) unlocker->Unlock();
}

// Walks the registry rather than `ids`, so repeated ids count once and unknown ones are left out:
// asking for b, a, b, x where only a and b are registered gives two entries, whatever the order
// asked.
engine::OrderedMap<std::string, engine::Ref<IUpgrader>> Hotel::GetUpgradesById(
    const std::vector<std::string>& ids) const {
    engine::OrderedMap<std::string, engine::Ref<IUpgrader>> found;
    for (const auto& [upgraderId, upgrader] : upgradesById) {
        if (std::ranges::find(ids, upgraderId) != ids.end()) found[upgraderId] = upgrader;
    }
    return found;
}
