#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

/// A decoration that swells and settles for ever; the A key starts it over.
class BreathSimpleAnim : public engine::Behaviour {
public:
    void OnStart() override { Begin(); }
    void OnFrame() override;

private:
    void Begin();

    engine::Vec3 target{0.1f};
    float duration = 1;
    int vibrato = 10;
    engine::Tween tween;

    DESIGNER_FIELDS(target, duration, vibrato)
};
