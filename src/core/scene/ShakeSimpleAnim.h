#pragma once

#include "engine/Engine.h"

/// A decoration whose size trembles for ever.
class ShakeSimpleAnim : public engine::Behaviour {
public:
    void OnStart() override;

private:
    float duration = 1;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;

    DESIGNER_FIELDS(duration, strength, vibrato, randomness)
};
