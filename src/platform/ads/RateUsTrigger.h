#pragma once

#include "engine/scene/Behaviour.h"

class BaseUpgrader;

/// Opens the publisher's rate-app prompt when the upgrader beside it is bought up to the chosen level. A level
/// replayed from the save does not count.
class RateUsTrigger : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int Level() const { return level; }

private:
    void TargetItem_OnItemLevelChanged(int newLevel, bool isForce);

    int level = 0;
    engine::Ref<BaseUpgrader> targetItem;

    DESIGNER_FIELDS(level)
};
