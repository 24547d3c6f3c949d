#pragma once

#include "engine/Engine.h"

/// A list entry with an active and an inactive look.
class ListItem : public engine::Behaviour {
public:
    void SetActiveState(bool value);

private:
    engine::Ref<engine::Object> ActiveState;
    engine::Ref<engine::Object> InctiveState;

    DESIGNER_FIELDS(ActiveState, InctiveState)
};
