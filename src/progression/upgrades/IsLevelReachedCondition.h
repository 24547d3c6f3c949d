/*
 * Compares the target's current level with the wanted one and listens to its level changes,
 * replayed ones included, to report when the level is reached.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/ICondition.h"

/// Another item has reached a level.
class IsLevelReachedCondition : public ICondition {
public:
    bool IsTrue() override { return target && target->Level() >= level; }
    void Initialize() override {
        if (target) target->OnItemLevelChanged.Add(this, &IsLevelReachedCondition::Target_OnItemLevelChanged);
    }
    void Deinitialize() override {
        if (target) target->OnItemLevelChanged.Remove(this, &IsLevelReachedCondition::Target_OnItemLevelChanged);
    }

    engine::Ref<BaseUpgrader> target;
    int level = 0;

private:
    void Target_OnItemLevelChanged(int newLevel, bool /*force*/) {
        // Raised again for each later level: with level 2, both the change to 2 and the one to 3
        // report.
        if (newLevel >= level) OnConditionFullfiled();
    }

    DESIGNER_FIELDS(target, level)
};
