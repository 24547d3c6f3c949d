#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

/// Switches its object off a set time, in game time, after each time it is switched on.
class AutoDisable : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Disable() { SetActive(false); }

private:
    /// 0 or less: never.
    float time = 0;
    /// Dropped when the object goes off early, so that an earlier activation cannot cut a later one short.
    engine::Tween pending;

    DESIGNER_FIELDS(time)
};
