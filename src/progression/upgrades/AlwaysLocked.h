#pragma once

#include "engine/assets/Fields.h"
#include "progression/upgrades/ICondition.h"

/// Keeps a gate closed for good: the item is never offered for money.
class AlwaysLocked : public ICondition {
public:
    bool IsTrue() override { return false; }
    void Initialize() override {}
    void Deinitialize() override {}

    DESIGNER_FIELDS()
};
