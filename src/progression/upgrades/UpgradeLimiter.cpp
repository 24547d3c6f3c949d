/*
 * Checks a level's gate and, if its condition does not hold yet, keeps it in lastCondition until
 * it is fulfilled or released.
 */
#include "progression/upgrades/UpgradeLimiter.h"

#include <algorithm>

#include "core/debug/Debug.h"

void UpgradeLimiter::OnCreate() {
    if (!levels) Debug::LogError("levels is null");
}

bool UpgradeLimiter::CanUpgradeNextLevel(int currentLevel) {
    if (lastCondition) return false;
    if (!levels) return true;
    auto entry = std::ranges::find(*levels, currentLevel, &ConditionForLevel::level);
    // A level without a gate is free, as is one whose gate has no condition.
    if (entry == levels->end()) return true;
    if (!entry->condition) {
        Debug::Log(Name());
        return true;
    }
    lastCondition = entry->condition;
    lastCondition->Initialize();
    if (lastCondition->IsTrue()) {
        lastCondition->Deinitialize();
        lastCondition = nullptr;
        return true;
    }
    lastCondition->OnConditionFullfiled.Add(this, &UpgradeLimiter::Condition_OnConditionFullfiled);
    return false;
}

void UpgradeLimiter::ReleaseCondition() {
    if (!lastCondition) return;
    lastCondition->OnConditionFullfiled.Remove(this, &UpgradeLimiter::Condition_OnConditionFullfiled);
    lastCondition->Deinitialize();
    lastCondition = nullptr;
}

void UpgradeLimiter::Condition_OnConditionFullfiled() {
    // Released before the event, so that a listener can ask CanUpgradeNextLevel again without
    // being refused by the old wait.
    ReleaseCondition();
    OnUpgradeUnlocked();
}
