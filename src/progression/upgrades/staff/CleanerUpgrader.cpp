#include "progression/upgrades/staff/CleanerUpgrader.h"

#include "characters/staff/Cleaner.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "hotel/cleaning/BuyCleanerEvent.h"
#include "hotel/cleaning/CleanerBasePoint.h"

void CleanerUpgrader::OnCreate() { ShowHiredLook(false); }

void CleanerUpgrader::Initialize(const BaseUpgradeData& /*upgradeData*/) {
    throw std::logic_error("A cleaner's upgrader needs the cleaner's speeds and cleaning times");
}

void CleanerUpgrader::Initialize(const CleanerUpgradeData& upgradeData) {
    cleanerData = upgradeData;
    cleanerBase = upgradeData.target.As<CleanerBasePoint>();
    BaseUpgrader::Initialize(upgradeData);
    LoadCleaner();
    Listen();
}

engine::Ref<engine::Object> CleanerUpgrader::WaitPoint() const {
    return cleanerBase ? cleanerBase->CleanerWaitPoint() : engine::Ref<engine::Object>{};
}

engine::Ref<engine::Object> CleanerUpgrader::Worker() const {
    return cleaner ? engine::Ref<engine::Object>(cleaner->GetObject()) : engine::Ref<engine::Object>{};
}

void CleanerUpgrader::ApplySpeedScaler() { cleaner->SetSpeedChangeCoeff(speedScaler); }

engine::Task<> CleanerUpgrader::LoadCleaner() {
    const engine::Template loaded = co_await engine::Template::Load(std::string(kCleanerAddress));
    cleanerPrefab = loaded;
    if (currentLevel > 0 && !cleaner) SpawnCleaner();
}

void CleanerUpgrader::SpawnCleaner() {
    const engine::Ref<engine::Object> point = WaitPoint();
    if (!point) {
        engine::Log::Error("The cleaner's station " + StationId() + " has no wait point; no cleaner is made");
        return;
    }
    cleaner = cleanerPrefab.Instantiate<::Cleaner>({.parent = point.Get(), .position = point->Position()});
    cleaner->Initialize(currentLevel, EntryOfLevel(cleanerData.speedByLevel, currentLevel), false,
                        EntryOfLevel(cleanerData.cleaningTimeByLevel, currentLevel), point);
    cleaner->SetSpeedChangeCoeff(speedScaler);
    session->Data().UpgradeCleaner(StationId(), currentLevel);
    Emit(BuyCleanerEvent(cleaner, ParentSection()));
    if (!wasLastUpgradeForce) Emit(StaffEvent(this));
}

void CleanerUpgrader::UpgradeActions(bool /*isImmediate*/, bool force) {
    wasLastUpgradeForce = force;
    if (currentLevel == 1) {
        if (cleanerPrefab && !cleaner) SpawnCleaner();
        ShowHiredLook(true);
        return;
    }
    if (!cleaner) return;
    cleaner->UpdateParams(currentLevel, EntryOfLevel(cleanerData.speedByLevel, currentLevel),
                          EntryOfLevel(cleanerData.cleaningTimeByLevel, currentLevel), !force);
    cleaner->SetSpeedChangeCoeff(speedScaler);
    session->Data().UpgradeCleaner(StationId(), currentLevel);
    if (!force) Emit(StaffEvent(this));
}

void CleanerUpgrader::ShowHiredLook(bool isHired) {
    for (const engine::Ref<engine::Object>& item : itemsToEnable) {
        if (item) item->SetActive(isHired);
    }
    for (const engine::Ref<engine::Object>& item : itemsToDisable) {
        if (item) item->SetActive(!isHired);
    }
}
