/*
 * Supplies the waiter's part of a staff upgrader. Initialisation stores the waiter data and the
 * station before handing over to the base class and Start. MakeWorker then places a waiter at the
 * station's wait point, and LevelWorker passes on the values of a new level. Both read the same
 * per-level lists, so a waiter made at level 3 gets the third entry of each.
 */
#include "progression/upgrades/staff/WaiterUpgrader.h"

#include "characters/staff/Waiter.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "hotel/restaurant/RestaurantEvents.h"
#include "hotel/restaurant/WaiterBase.h"

void WaiterUpgrader::Initialize(const BaseUpgradeData& /*upgradeData*/) {
    throw std::logic_error("A waiter's upgrader needs the waiter's speeds and capacities");
}

void WaiterUpgrader::Initialize(const WaiterUpgradeData& upgradeData) {
    // Both fields are set before the base class runs, so that an override reached from there finds
    // them filled.
    waiterData = upgradeData;
    waiterBase = upgradeData.target.As<WaiterBase>();
    BaseUpgrader::Initialize(upgradeData);
    Start(std::string(kWaiterAddress));
    Debug::Log("waiter");
}

engine::Ref<engine::Object> WaiterUpgrader::Worker() const {
    return waiter ? engine::Ref<engine::Object>(waiter->GetObject()) : engine::Ref<engine::Object>{};
}

void WaiterUpgrader::MakeWorker(const engine::Template& prefab) {
    const engine::Ref<engine::Object> point = waiterBase ? waiterBase->WaitPoint() : engine::Ref<engine::Object>{};
    // This check covers a missing station too, since that also gives an empty point; the calls on
    // waiterBase below rely on it.
    if (!point) {
        engine::Log::Error("The waiter's station " + StationId() + " has no wait point; no waiter is made");
        return;
    }
    waiter = prefab.Instantiate<::Waiter>({.parent = point.Get(), .position = point->Position()});
    waiter->Initialize(currentLevel, EntryOfLevel(waiterData.speedByLevel, currentLevel),
                       EntryOfLevel(waiterData.capacityByLevel, currentLevel), point, waiterBase->Session(),
                       waiterBase->FoodShelves(), waiterBase->Bin());
}

void WaiterUpgrader::LevelWorker(bool useVfx) {
    // Needs a waiter that MakeWorker has already made.
    waiter->UpdateParameters(currentLevel, EntryOfLevel(waiterData.speedByLevel, currentLevel),
                             EntryOfLevel(waiterData.capacityByLevel, currentLevel), useVfx);
}

void WaiterUpgrader::ApplySpeedScaler() { waiter->SetSpeedScaler(speedScaler); }

void WaiterUpgrader::SaveLevel() { session->Data().UpgradeSupplier(StationId(), currentLevel); }

void WaiterUpgrader::AnnounceWorker() { Emit(BuyWaiterEvent(waiter)); }
