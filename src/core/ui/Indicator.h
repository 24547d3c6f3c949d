#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"

/// A radial fill that shows how far a piece of work has got.
class Indicator : public engine::Behaviour {
public:
    void SetProgress(float value);
    /// Strictly between empty and full.
    bool InProcess() const { return value > 0 && value < 1; }

private:
    engine::Ref<engine::Image> RadialMask;
    float value = 0;

    DESIGNER_FIELDS(RadialMask)
};
