/*
 * Fills in StaffUpgrader's hooks for the pool cleaner, with the same speed and cleaning tables as
 * CleanerUpgrader but a template chosen in the designer fields. The typed Initialize keeps the
 * data and the station, then starts the load that ends in MakeWorker.
 */
#include "progression/upgrades/staff/PoolCleanerUpgrader.h"

#include "core/data/GameData.h"
#include "hotel/resting/PoolCleaner.h"
#include "hotel/resting/PoolCleanerBase.h"

void PoolCleanerUpgrader::Initialize(const BaseUpgradeData& /*upgradeData*/) {
    // The plain data carries no tables, so this overload refuses it rather than starting without
    // them.
    throw std::logic_error("A pool cleaner's upgrader needs the cleaner's speeds and cleaning rates");
}

void PoolCleanerUpgrader::Initialize(const CleanerUpgrader::CleanerUpgradeData& upgradeData) {
    cleanerData = upgradeData;
    cleanerBase = upgradeData.target.As<PoolCleanerBase>();
    BaseUpgrader::Initialize(upgradeData);
    Start(cleanerAsset.Address());
}

engine::Ref<engine::Object> PoolCleanerUpgrader::WaitPoint() const {
    // Empty when the target was no PoolCleanerBase, which MakeWorker then reports as a missing
    // wait point.
    return cleanerBase ? cleanerBase->CleanerWaitPoint() : engine::Ref<engine::Object>{};
}

engine::Ref<engine::Object> PoolCleanerUpgrader::Worker() const {
    return cleaner ? engine::Ref<engine::Object>(cleaner->GetObject()) : engine::Ref<engine::Object>{};
}

void PoolCleanerUpgrader::MakeWorker(const engine::Template& prefab) {
    const engine::Ref<engine::Object> point = WaitPoint();
    if (!point) {
        engine::Log::Error("The pool cleaner's station " + StationId() + " has no wait point; no cleaner is made");
        return;
    }
    cleaner = prefab.Instantiate<PoolCleaner>({.parent = point.Get(), .position = point->Position()});
    // A point was found, so `cleanerBase` is set here. With two speeds in the table, level 3 takes
    // index 1, the last one.
    cleaner->Initialize(cleanerBase->Session(), currentLevel, EntryOfLevel(cleanerData.speedByLevel, currentLevel),
                        false, EntryOfLevel(cleanerData.cleaningTimeByLevel, currentLevel), point);
}

void PoolCleanerUpgrader::LevelWorker(bool useVfx) {
    cleaner->UpdateParams(currentLevel, EntryOfLevel(cleanerData.speedByLevel, currentLevel),
                          EntryOfLevel(cleanerData.cleaningTimeByLevel, currentLevel), useVfx);
}

void PoolCleanerUpgrader::ApplySpeedScaler() { cleaner->SetSpeedChangeCoeff(speedScaler); }

void PoolCleanerUpgrader::SaveLevel() { session->Data().UpgradeCleaner(StationId(), currentLevel); }

// No section goes with the event, where CleanerUpgrader passes its own.
void PoolCleanerUpgrader::AnnounceWorker() { Emit(BuyPoolCleanerEvent(cleaner, nullptr)); }
