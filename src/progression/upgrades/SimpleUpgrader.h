#pragma once

#include <vector>

#include "progression/upgrades/BaseUpgrader.h"

/// A one-level unlock that only swaps objects: what comes with the unlocked thing appears, what stood in its place
/// goes.
class SimpleUpgrader : public BaseUpgrader {
public:
    /// Shows the locked look until the unlock.
    void OnCreate() override;

    bool IsFullyUpgraded() const override { return currentLevel > 0; }
    void Initialize(const BaseUpgradeData& upgradeData) override;

protected:
    void UpgradeActions(bool isImmediate, bool force) override;

private:
    void ShowUnlocked(bool unlocked);

    std::vector<engine::Ref<engine::Object>> showObjectsOnUnlock;
    std::vector<engine::Ref<engine::Object>> hideObjectsOnUnlock;

    DESIGNER_FIELDS_WITH(BaseUpgrader, showObjectsOnUnlock, hideObjectsOnUnlock)
};
