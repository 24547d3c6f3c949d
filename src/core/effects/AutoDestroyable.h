#pragma once

#include "engine/Engine.h"

/// Destroys its object a set time after creation, in game time: for spawned effects and other short-lived copies.
class AutoDestroyable : public engine::Behaviour {
public:
    void OnFrame() override;

    /// Raised just before the object goes. (Behaviour's own OnDestroy hook takes the plain name.)
    engine::Event<AutoDestroyable&> OnDestroyEvent;

private:
    float destroyDelay = 0;
    float currentTimer = 0;
    bool released = false;

    DESIGNER_FIELDS(destroyDelay)
};
