#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "progression/upgrades/ICondition.h"

/// Holds the next level of the upgrader on the same object back until that level's condition holds.
class UpgradeLimiter : public engine::Behaviour {
public:
    /// One gate: while the upgrader is at `level`, its next level waits for `condition`.
    struct ConditionForLevel {
        int level = 0;
        std::shared_ptr<ICondition> condition;

        DESIGNER_FIELDS(level, condition)
    };

    void OnCreate() override;

    /// May the level after `currentLevel` be offered now; when not, the limiter waits, and answers false to every
    /// level until the wait ends.
    bool CanUpgradeNextLevel(int currentLevel);
    /// Stops waiting without telling anybody.
    void ReleaseCondition();
    /// The condition waited for; null when not waiting.
    ICondition* CurrentCondition() const { return lastCondition.get(); }

    /// Raised once for each wait, when its condition comes to hold.
    engine::Event<> OnUpgradeUnlocked;

private:
    void Condition_OnConditionFullfiled();

    std::optional<std::vector<ConditionForLevel>> levels;
    std::shared_ptr<ICondition> lastCondition;

    DESIGNER_FIELDS(levels)
};
