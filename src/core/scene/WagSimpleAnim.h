#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

/// A decoration that wags about for ever once the A key is pressed, and starts over at each press.
class WagSimpleAnim : public engine::Behaviour {
public:
    void OnFrame() override;

private:
    float duration = 1;
    /// Degrees about each axis.
    engine::Vec3 strength{0, 0, 15};
    int vibrato = 10;
    float randomness = 90;
    engine::Tween tween;

    DESIGNER_FIELDS(duration, strength, vibrato, randomness)
};
