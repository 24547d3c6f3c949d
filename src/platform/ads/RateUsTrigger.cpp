/*
 * Listens to the upgrader on the same object only while enabled, and opens the rating popup when a
 * change that is not forced lands on the chosen level.
 */
#include "platform/ads/RateUsTrigger.h"

#include "core/debug/Debug.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "sdk/LumKit.h"

void RateUsTrigger::OnCreate() {
    targetItem = Get<BaseUpgrader>();
    if (!targetItem) Debug::LogError("The rating prompt has no upgrader beside it on " + GetObject().Path(), this);
}

void RateUsTrigger::OnEnable() {
    if (targetItem) targetItem->OnItemLevelChanged.Add(this, &RateUsTrigger::TargetItem_OnItemLevelChanged);
}

void RateUsTrigger::OnDisable() {
    if (targetItem) targetItem->OnItemLevelChanged.Remove(this, &RateUsTrigger::TargetItem_OnItemLevelChanged);
}

void RateUsTrigger::TargetItem_OnItemLevelChanged(int newLevel, bool isForce) {
    // The levels must be equal: with level 3, a change reported as 4 opens nothing.
    if (!isForce && newLevel == level) LumKit::showRateAppPopup();
}
