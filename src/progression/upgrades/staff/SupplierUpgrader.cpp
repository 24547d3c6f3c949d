/*
 * Plugs the supplier into StaffUpgrader's hiring flow, with tables for speed and carrying
 * capacity. The station provides the wait point and also the shelves, item types and bin the
 * supplier is set up with, so the upgrader holds on to it after Initialize.
 */
#include "progression/upgrades/staff/SupplierUpgrader.h"

#include "core/data/GameData.h"
#include "hotel/supply/BuySupplierEvent.h"
#include "hotel/supply/Supplier.h"
#include "hotel/supply/SupplierBase.h"

void SupplierUpgrader::Initialize(const BaseUpgradeData& /*upgradeData*/) {
    throw std::logic_error("A supplier's upgrader needs the supplier's speeds and capacities");
}

void SupplierUpgrader::Initialize(const SupplierUpgradeData& upgradeData) {
    // Stored ahead of Start, since the worker made after the load takes its values from here.
    supData = upgradeData;
    supplierBase = upgradeData.target.As<SupplierBase>();
    BaseUpgrader::Initialize(upgradeData);
    Start(std::string(kSupplierAddress));
}

engine::Ref<engine::Object> SupplierUpgrader::Worker() const {
    return sup ? engine::Ref<engine::Object>(sup->GetObject()) : engine::Ref<engine::Object>{};
}

void SupplierUpgrader::MakeWorker(const engine::Template& prefab) {
    // A target that is not a SupplierBase ends up as an empty point, so one check covers both
    // cases.
    const engine::Ref<engine::Object> point = supplierBase ? supplierBase->WaitPoint() : engine::Ref<engine::Object>{};
    if (!point) {
        engine::Log::Error("The supplier's station " + StationId() + " has no wait point; no supplier is made");
        return;
    }
    sup = prefab.Instantiate<Supplier>({.parent = point.Get(), .position = point->Position()});
    // The capacity follows the level like the speed does: with capacities 2, 4 and 6, level 2
    // reads index 1 and gives 4.
    sup->Initialize(currentLevel, EntryOfLevel(supData.speedByLevel, currentLevel),
                    EntryOfLevel(supData.capacityByLevel, currentLevel), point, supplierBase->Session(),
                    supplierBase->Shelves(), supplierBase->SupplyItemTypes(), supplierBase->Bin());
}

void SupplierUpgrader::LevelWorker(bool useVfx) {
    // Runs only for an existing supplier; UpgradeActions applies the boost factor right after it.
    sup->UpdateParameters(currentLevel, EntryOfLevel(supData.speedByLevel, currentLevel),
                          EntryOfLevel(supData.capacityByLevel, currentLevel), useVfx);
}

void SupplierUpgrader::ApplySpeedScaler() { sup->SetSpeedScaler(speedScaler); }

void SupplierUpgrader::SaveLevel() { session->Data().UpgradeSupplier(StationId(), currentLevel); }

// `supplierBase` needs no check, because a supplier is made only when the station gave a wait
// point.
void SupplierUpgrader::AnnounceWorker() { Emit(BuySupplierEvent(sup, supplierBase->SupplyItemTypes())); }
