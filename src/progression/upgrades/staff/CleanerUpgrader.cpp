/*
 * Supplies the hallway cleaner's side of the hiring flow in StaffUpgrader: which template to load,
 * how the worker is made and levelled, and what is saved and announced. The typed Initialize
 * stores the tables and the station, and from then on the base class decides when each hook runs.
 * The station's item lists are switched to the unhired look at creation and to the hired one
 * through ShowHired.
 */
#include "progression/upgrades/staff/CleanerUpgrader.h"

#include "characters/staff/Cleaner.h"
#include "core/data/GameData.h"
#include "hotel/cleaning/BuyCleanerEvent.h"
#include "hotel/cleaning/CleanerBasePoint.h"

void CleanerUpgrader::OnCreate() { ShowHiredLook(false); }

void CleanerUpgrader::Initialize(const BaseUpgradeData& /*upgradeData*/) {
    throw std::logic_error("A cleaner's upgrader needs the cleaner's speeds and cleaning times");
}

void CleanerUpgrader::Initialize(const CleanerUpgradeData& upgradeData) {
    // The tables and the station are set before Start, because MakeWorker reads both once the
    // template has loaded.
    cleanerData = upgradeData;
    cleanerBase = upgradeData.target.As<CleanerBasePoint>();
    BaseUpgrader::Initialize(upgradeData);
    Start(std::string(kCleanerAddress));
}

engine::Ref<engine::Object> CleanerUpgrader::WaitPoint() const {
    return cleanerBase ? cleanerBase->CleanerWaitPoint() : engine::Ref<engine::Object>{};
}

engine::Ref<engine::Object> CleanerUpgrader::Worker() const {
    return cleaner ? engine::Ref<engine::Object>(cleaner->GetObject()) : engine::Ref<engine::Object>{};
}

void CleanerUpgrader::MakeWorker(const engine::Template& prefab) {
    const engine::Ref<engine::Object> point = WaitPoint();
    if (!point) {
        engine::Log::Error("The cleaner's station " + StationId() + " has no wait point; no cleaner is made");
        // Leaving `cleaner` empty makes SpawnWorker stop, so nothing is saved or announced for a
        // cleaner that does not exist.
        return;
    }
    cleaner = prefab.Instantiate<::Cleaner>({.parent = point.Get(), .position = point->Position()});
    cleaner->Initialize(currentLevel, EntryOfLevel(cleanerData.speedByLevel, currentLevel), false,
                        EntryOfLevel(cleanerData.cleaningTimeByLevel, currentLevel), point);
}

void CleanerUpgrader::LevelWorker(bool useVfx) {
    // `cleaner` is used unchecked: UpgradeActions gets here only after Worker() returned an
    // object.
    cleaner->UpdateParams(currentLevel, EntryOfLevel(cleanerData.speedByLevel, currentLevel),
                          EntryOfLevel(cleanerData.cleaningTimeByLevel, currentLevel), useVfx);
}

void CleanerUpgrader::ApplySpeedScaler() { cleaner->SetSpeedChangeCoeff(speedScaler); }

void CleanerUpgrader::SaveLevel() { session->Data().UpgradeCleaner(StationId(), currentLevel); }

void CleanerUpgrader::AnnounceWorker() { Emit(BuyCleanerEvent(cleaner, ParentSection())); }

void CleanerUpgrader::ShowHiredLook(bool isHired) {
    for (const engine::Ref<engine::Object>& item : itemsToEnable) {
        // Empty slots in either list are skipped.
        if (item) item->SetActive(isHired);
    }
    for (const engine::Ref<engine::Object>& item : itemsToDisable) {
        if (item) item->SetActive(!isHired);
    }
}
