#pragma once

#include "engine/ui/Button.h"

/// A button that clicks only after a series of quick taps: a hidden door for testers.
class MultiClickButton : public engine::Button {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    int RequiredTapCount = 10;
    /// Real seconds between two taps of one series.
    float ResetTime = 1;

    double lastTap = 0;
    int tapCount = 0;

    DESIGNER_FIELDS_WITH(engine::Button, RequiredTapCount, ResetTime)
};
