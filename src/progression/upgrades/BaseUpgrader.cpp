/*
 * Raises an item's level step by step and keeps its pad, gate and stored flag in line with that
 * level. Initialize must come first: it binds the session, replays the saved level through Upgrade
 * and hooks up the pad. In play a paid pad leads through ActivateZone_OnUnlock and Purchase to
 * Upgrade, which rebinds the pad, presents and reports the level, then has the next level's gate
 * judged. A closed gate shrinks the pad and waits for the limiter's event, which stores the gate
 * as passed.
 */
#include "progression/upgrades/BaseUpgrader.h"

#include <cmath>

#include "core/data/GameData.h"
#include "core/effects/VibrationService.h"
#include "core/events/GameEventSystem.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/PreferenceStore.h"
#include "core/util/Extensions.h"
#include "engine/tween/Tweens.h"
#include "platform/SDKManager.h"
#include "progression/missions/DailyMissionController.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "progression/upgrades/UpgradeLimiter.h"

namespace {
std::string Lower(std::string_view name) {
    std::string text(name);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// The key names the item and the hotel but not the level, so the flag has to be cleared when a
// level is bought or given, or the next level would inherit an open gate.
std::string BaseUpgrader::UnlockedKey() const {
    const std::string id = data.target ? data.target->Id() : std::string();
    const HotelId hotel = session && session->Data().currentHotel ? session->Data().currentHotel->Id : HotelId::None;
    return std::string(kUnlockedKey) + id + "_" + std::string(engine::EnumName(hotel));
}

bool BaseUpgrader::WasLastUpgradeUnlocked() const { return PreferenceStore::GetInt(UnlockedKey()) == 1; }

void BaseUpgrader::SetWasLastUpgradeUnlocked(bool value) { PreferenceStore::SetInt(UnlockedKey(), value ? 1 : 0); }

// Needs data and session already set, as both go into the new key. Deleting the old key keeps a
// later load from overwriting the newer flag.
void BaseUpgrader::MoveOldUnlockedFlag() {
    const std::string oldKey = std::string(kUnlockedKey) + (data.target ? data.target->Id() : std::string());
    if (!PreferenceStore::HasKey(oldKey)) return;
    SetWasLastUpgradeUnlocked(PreferenceStore::GetInt(oldKey) == 1);
    PreferenceStore::DeleteKey(oldKey);
}

void BaseUpgrader::Emit(const IEvent& record) {
    if (session) session->EventBus().Emit(record);
}

const Cost* BaseUpgrader::NextUpgradeCost() const {
    if (IsFullyUpgraded() || !data.costs || currentLevel >= static_cast<int>(data.costs->size())) return nullptr;
    // The index is the level already held: at level 2 this is costs[2], the price of level 3.
    return &(*data.costs)[currentLevel];
}

bool BaseUpgrader::IsNextCostOpen() const {
    const Cost* next = NextUpgradeCost();
    return next && !next->IsZero();
}

void BaseUpgrader::Initialize(const BaseUpgradeData& upgradeData) {
    data = upgradeData;
    session = ProgressSession::Current();
    if (!session) throw std::logic_error("BaseUpgrader needs a game session");
    MoveOldUnlockedFlag();
    launchStarsResultDelay = kLaunchStarsResultDelay;
    limiter = Get<UpgradeLimiter>();
    // Read before the replay, since UpdateUnlockZone may shrink the pad to zero and that would
    // then be kept as the size to restore.
    if (activateZone) activeZoneDefaultScale = activateZone->GetObject().LocalScale();
    const int costCount = data.costs ? static_cast<int>(data.costs->size()) : 0;
    while (!IsFullyUpgraded()) {
        // Up to the saved level each step is replayed whatever it costs; past it only zero costs
        // are taken, and only with autoUpgrade. With saved level 1 and costs 0, 0, 50 the loop
        // stops at level 2.
        if (currentLevel >= data.level &&
            (currentLevel >= costCount || !(*data.costs)[currentLevel].IsZero() || !autoUpgrade)) {
            break;
        }
        Upgrade(true, true);
    }
    wasInitialized = true;
    if (CheckFullyUpgraded() || !activateZone) return;
    activateZone->GetPlacement = [this] { return Lower(analyticsPlacement) + "_" + std::to_string(currentLevel + 1); };
    activateZone->OnUnlock.Add(this, &BaseUpgrader::ActivateZone_OnUnlock);
    activateZone->linkedObject = data.target;
    UpdateUnlockZone();
}

void BaseUpgrader::Upgrade(bool isImmediate, bool force) {
    if (!activateZone) {
        const Cost* bought = NextUpgradeCost();
        askedPrice = bought && !bought->Price.empty() ? bought->Price.front().value : 0;
    }
    // Must come before UpdateUnlockZone, which overwrites askedPrice. With prices 100 and 250,
    // buying the first level keeps 100 here while askedPrice moves on to 250.
    boughtPrice = askedPrice;
    ++currentLevel;
    if (!IsFullyUpgraded()) UpdateUnlockZone();
    if (!force) {
        // The replay at load leaves the stored flag alone: it exists to keep an opened gate open across loads.
        SetWasLastUpgradeUnlocked(false);
        purchasePending = false;
        // A wait begun for the level just bought is over; the new level's gate decides afresh.
        if (limiter) limiter->ReleaseCondition();
        Unsubscribe();
    }
    // Comes before CheckFullyUpgraded, which may destroy the pad the stars rise from.
    LaunchStars(isImmediate, force);
    if (!isImmediate && !force) {
        if (auto vibration = ServiceLocator<VibrationService>::Get())
            vibration->PlayVibration(HapticType::MediumImpact);
        PlayMusic();
    }
    UpgradeActions(isImmediate, force);
    OnItemLevelChanged(currentLevel, force);
    SendAnalytics(force);
    CheckFullyUpgraded();
    // CheckUpgradeLimited sets wereConditionsChecked only once Initialize has finished its replay,
    // so the first load starts no wait for the levels it passes through.
    if (!IsFullyUpgraded() && wereConditionsChecked) CheckUpgradeLimited(false);
    if (!IsFullyUpgraded() && !limiter && GetObject().IsActive() && IsNextCostOpen()) {
        Emit(ItemUpgradeUnlockedEvent(this));
    }
}

void BaseUpgrader::GiveLevel(bool isImmediate) {
    // A forced Upgrade keeps the stored flag, so it is cleared here, before the gate check near
    // the end of Upgrade reads it.
    SetWasLastUpgradeUnlocked(false);
    Upgrade(isImmediate, true);
}

void BaseUpgrader::UpdateUnlockZone() {
    if (!activateZone) return;
    if (!data.costs || currentLevel >= static_cast<int>(data.costs->size())) {
        // A cost list shorter than the kind's levels: the pad has nothing to sell, so it is not left on its paid cost.
        ChangeActiveZoneScaleState(false, true);
        return;
    }
    Cost& cost = (*data.costs)[currentLevel];
    askedPrice = cost.Price.empty() ? 0 : cost.Price.front().value;
    activateZone->Initialize(cost, ZoneIconInfo(), ZoneNameParams());
}

const RoomUpgradeData::IconVisualInfo* BaseUpgrader::ZoneIconInfo() const {
    const RoomUpgradeData* looks = session ? session->Data().roomUpgradeData.Get() : nullptr;
    return looks ? looks->GetIconInfoByZoneType(currentLevel <= 0 ? unlockType : upgradeType) : nullptr;
}

void BaseUpgrader::LaunchStars(bool isImmediate, bool force) {
    if (isImmediate || force || !activateZone) return;
    const int stars = session->Data().GetStarsForItemUpgrade(upgradeEventType, currentLevel);
    if (stars <= 0) return;
    const float delay = launchStarsResultDelay > 0 ? launchStarsResultDelay : kDefaultStarsDelay;
    session->CollectStars(stars, activateZone->Position() + engine::Vec3{0, kStarsHeight, 0},
                          Lower(engine::EnumName(upgradeEventType)), delay);
}

void BaseUpgrader::SendAnalytics(bool isForce) {
    if (isForce) return;
    // The pad has paid the cost down by now, so the figure is the price as it was asked.
    Emit(AnalyticsItemUpgrade(currentLevel, static_cast<int>(std::floor(boughtPrice)),
                              Lower(engine::EnumName(upgradeEventType))));
}

bool BaseUpgrader::CheckFullyUpgraded() {
    if (!IsFullyUpgraded()) return false;
    if (activateZone) activateZone->GetObject().Destroy();
    activateZone = {};
    return true;
}

std::string BaseUpgrader::ContinuityPrefix() const {
    std::string worker;
    switch (upgradeEventType) {
        case ::UpgradeEventType::Cleaner:
            worker = "waiter_";
            break;
        case ::UpgradeEventType::Supplier:
        case ::UpgradeEventType::PoolCleaner:
        case ::UpgradeEventType::Waiter:
        case ::UpgradeEventType::Parker:
            worker = "porter_";
            break;
        default:
            return {};
    }
    return (currentLevel == 0 ? "unlock" : "upgrade") + worker;
}

void BaseUpgrader::UpgradeEvent(const std::string& id) {
    const HotelId hotel = session && session->Data().currentHotel ? session->Data().currentHotel->Id : HotelId::None;
    // Hotels are told apart by a letter: A for the first.
    const char sign = static_cast<char>('A' + std::max(0, static_cast<int>(hotel) - 1));
    // For the Parker kind in the hotel numbered 2, at level 0 with id "bar", this gives
    // "unlockporter_B0_bar". The level is read as it stands, so a hire has to be reported while it
    // is still 0.
    const std::string value = ContinuityPrefix() + sign + std::to_string(currentLevel) + "_" + id;
    QV::SDKManager::CustomEvents(std::string(kContinuityEvent), {{"continuity", value}});
    if (auto missions = DailyMissionController::Ins()) {
        missions->CreaseMissionProgress(
            currentLevel == 0 ? DailyMissionType::unlockWorker : DailyMissionType::upgradeWorkerr, 1);
    }
}

// With force false each level clears the stored flag and goes to analytics, while the immediate
// mode leaves out stars, vibration and music.
void BaseUpgrader::ForceFullUpgrade() {
    while (!IsFullyUpgraded()) Upgrade(true, false);
}

void BaseUpgrader::ActivateZone_OnUnlock(const std::string& /*id*/) {
    if (purchasePending) return;
    purchasePending = true;
    Purchase();
}

void BaseUpgrader::CheckUpgradeLimited(bool isImmediate) {
    if (!limiter || !wasInitialized) return;
    // Noted even for an inactive object, so that OnEnable runs the check once the object is
    // switched on.
    wereConditionsChecked = true;
    if (!GetObject().IsActive()) return;
    // A stored pass counts even when the limiter would now refuse. Otherwise the pad is hidden and
    // a listener added, and wasSubscribed stops repeated checks from adding another.
    if (IsFullyUpgraded() || limiter->CanUpgradeNextLevel(currentLevel) || WasLastUpgradeUnlocked()) {
        SetWasLastUpgradeUnlocked(true);
    } else if (!wasSubscribed) {
        ChangeActiveZoneScaleState(false, isImmediate);
        limiter->OnUpgradeUnlocked.Add(this, &BaseUpgrader::Limiter_OnUpgradeUnlocked);
        wasSubscribed = true;
    }
    if (IsFullyUpgraded() || limiter->CurrentCondition() || !IsNextCostOpen()) return;
    Emit(ItemUpgradeUnlockedEvent(this));
}

void BaseUpgrader::Unsubscribe() {
    if (limiter) limiter->OnUpgradeUnlocked.Remove(this, &BaseUpgrader::Limiter_OnUpgradeUnlocked);
    wasSubscribed = false;
}

// Ends the wait first, then stores the pass so that later checks do not close the gate again.
void BaseUpgrader::Limiter_OnUpgradeUnlocked() {
    Unsubscribe();
    SetWasLastUpgradeUnlocked(true);
    if (data.target) session->UnlockHandler(data.target->Id());
    Emit(ShowUpgradeUnlockEvent(this, kRevealDelay));
}

void BaseUpgrader::ChangeActiveZoneScaleState(bool isShown, bool isImmediate) {
    if (!activateZone) return;
    engine::Object& zone = activateZone->GetObject();
    // A tween still running would go on changing the scale and undo the size set below.
    engine::Tweens::Kill(zone);
    if (isShown && !isImmediate) {
        engine::Tweens::Scale(zone, activeZoneDefaultScale, kRevealSeconds).SetEase(engine::Ease::OutBack);
        activateZone->DelayTrigger();
        Emit(ItemUpgradeUnlockedEvent(this));
        return;
    }
    zone.SetLocalScale(isShown ? activeZoneDefaultScale : engine::Vec3{0});
    activateZone->StopTirgger();
}

void BaseUpgrader::OnEnable() {
    if (wereConditionsChecked && limiter) CheckUpgradeLimited(true);
}

// Dropping the wait also clears wasSubscribed, which lets the check in OnEnable hide the pad and
// subscribe afresh.
void BaseUpgrader::OnDisable() {
    if (!wereConditionsChecked || !limiter) return;
    limiter->ReleaseCondition();
    Unsubscribe();
}
