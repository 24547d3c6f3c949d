/*
 * Ties a one-time purchase to the unlocking of another hotel, and two zones to the doors and the
 * hotel map. Initialize starts the upgrader at level 0 or 1 and, while nothing is bought, listens
 * for the level change that unlocks hotelToUnlock. The zone handlers are bound in OnEnable but do
 * nothing until Initialize has run. A choice on the map ends in OnHotelChosen, which closes the
 * popup and loads the hotel.
 */
#include "hotel/venues/Elevator.h"

#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/PopupManager.h"
#include "core/ui/UIController.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/ICondition.h"
#include "progression/upgrades/UpgradeLimiter.h"
#include "ui/map/MapPopupData.h"

void Elevator::Initialize(engine::Ref<IHotelSession> gameSession) {
    session = gameSession;
    GameData& data = session->Data();
    upgrader->Initialize(
        {.target = *this, .level = data.IsUnlockedItem(Id()) ? 1 : 0, .costs = &data.GetRoomUnlockData(Id()).costs});
    if (upgrader->Level() == 0) {
        // Added after the upgrader's own Initialize, so a level change reported during that call
        // does not reach the handler.
        upgrader->OnItemLevelChanged.Add(this, &Elevator::Upgrader_OnItemLevelChanged);
        isListeningForPurchase = true;
    } else if (!data.IsHotelUnlocked(hotelToUnlock)) {
        // A paid level replayed as a free one never reports a purchase, and the hotel it sells would stay shut.
        data.UnlockHotel(hotelToUnlock);
    }
    wasInitialized = true;
}

void Elevator::Upgrader_OnItemLevelChanged(int level, bool force) {
    // Level 0 and forced reports are ignored and leave the listener in place. A report of level 1
    // without force counts as the purchase.
    if (level <= 0 || force) return;
    // The purchase happens once, so the listener goes with it; clearing the flag keeps OnDisable
    // from removing it again.
    upgrader->OnItemLevelChanged.Remove(this, &Elevator::Upgrader_OnItemLevelChanged);
    isListeningForPurchase = false;
    session->Data().UnlockHotel(hotelToUnlock);
}

bool Elevator::IsNewHotelUnlocked() const {
    if (!GetObject().IsActive() || !upgrader) return false;
    const engine::Ref<UpgradeLimiter> limiter = upgrader->Limiter();
    ICondition* gate = limiter ? limiter->CurrentCondition() : nullptr;
    // An upgrader without a limiter, or a limiter without a current condition, counts as an open
    // gate.
    return !gate || gate->IsTrue();
}

void Elevator::OnEnable() {
    // The zones are bound together or not at all: if one is missing, the flag stays false and
    // OnDisable has nothing to undo.
    if (!zone || !zoneForDoors) return;
    zoneForDoors->OnActivated.Add(this, &Elevator::ZoneForDoors_OnActivated);
    zoneForDoors->OnStopActivate.Add(this, &Elevator::ZoneForDoors_OnStopActivate);
    zone->OnActivated.Add(this, &Elevator::Zone_OnActivated);
    isListeningToZones = true;
}

void Elevator::OnDisable() {
    if (isListeningToZones && zone && zoneForDoors) {
        zoneForDoors->OnActivated.Remove(this, &Elevator::ZoneForDoors_OnActivated);
        zoneForDoors->OnStopActivate.Remove(this, &Elevator::ZoneForDoors_OnStopActivate);
        zone->OnActivated.Remove(this, &Elevator::Zone_OnActivated);
    }
    isListeningToZones = false;
    if (isListeningForPurchase && upgrader) {
        upgrader->OnItemLevelChanged.Remove(this, &Elevator::Upgrader_OnItemLevelChanged);
    }
    isListeningForPurchase = false;
}

void Elevator::ZoneForDoors_OnActivated() {
    if (wasInitialized) SetDoorsOpened(true);
}

void Elevator::ZoneForDoors_OnStopActivate() {
    if (wasInitialized) SetDoorsOpened(false);
}

void Elevator::SetDoorsOpened(bool opened) {
    if (animator) animator->SetBool(kDoorsOpened, opened);
}

void Elevator::Zone_OnActivated() {
    if (!wasInitialized) return;
    const engine::Ref<UIController> ui = UIController::Instance();
    if (!ui) return;
    ui->Popups().Show(
        PopupType::MapPopup,
        [self = engine::Ref<Elevator>(this)](PopupBase& popup) {
            // The popup callbacks hold a reference to the elevator instead of a bare this, and
            // test it before use, in case the elevator is gone when they run.
            if (!self) return;
            MapPopupData data;
            data.data = self->session->Data().hotelsData.Infos();
            // With no current hotel the map is told HotelId::None as the active one.
            data.activeHotel =
                self->session->Data().currentHotel ? self->session->Data().currentHotel->Id : HotelId::None;
            data.onHotelChosen = [self](HotelId hotel) {
                if (self) self->OnHotelChosen(hotel);
            };
            GameData* gameData = &self->session->Data();
            data.unlockedFunc = [gameData](HotelId hotel) { return gameData->IsHotelUnlocked(hotel); };
            data.session = ServiceLocator<GameSession>::Get();
            popup.Initialize(data);
        },
        false, true);
}

engine::Task<> Elevator::OnHotelChosen(HotelId hotel) {
    // The map closes before the load starts, and also when no HotelsController is registered, in
    // which case no travel follows.
    if (const engine::Ref<UIController> ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::MapPopup);
    const engine::Ref<HotelsController> travel = ServiceLocator<HotelsController>::Get();
    // The enumerator's name is the key for loading, so renaming an entry of HotelId changes which
    // hotel is asked for.
    if (travel) co_await travel->LoadHotel(std::string(engine::EnumName(hotel)));
}
