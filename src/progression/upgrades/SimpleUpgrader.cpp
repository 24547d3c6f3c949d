/*
 * Swaps two object lists once the level is above zero; OnCreate gives the locked look, and
 * Initialize and UpgradeActions replace it.
 */
#include "progression/upgrades/SimpleUpgrader.h"

void SimpleUpgrader::OnCreate() { ShowUnlocked(false); }

void SimpleUpgrader::Initialize(const BaseUpgradeData& upgradeData) {
    BaseUpgrader::Initialize(upgradeData);
    // Tested after the base call, so that a level loaded there counts.
    if (currentLevel > 0) ShowUnlocked(true);
}

void SimpleUpgrader::UpgradeActions(bool /*isImmediate*/, bool /*force*/) {
    if (currentLevel > 0) ShowUnlocked(true);
}

void SimpleUpgrader::ShowUnlocked(bool unlocked) {
    for (const engine::Ref<engine::Object>& shown : showObjectsOnUnlock) {
        if (shown) shown->SetActive(unlocked);
    }
    for (const engine::Ref<engine::Object>& hidden : hideObjectsOnUnlock) {
        if (hidden) hidden->SetActive(!unlocked);
    }
}
