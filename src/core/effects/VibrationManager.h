#pragma once

#include "engine/scene/Behaviour.h"

/// Holds the haptics spacing for scenes that carry it; the rate limit itself lives in VibrationService.
class VibrationManager : public engine::Behaviour {
public:
    static constexpr float tapticsDelay = 0.07f;
};
