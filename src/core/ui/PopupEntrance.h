#pragma once

#include "engine/tween/Curve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

/// How most popups come in: the world dims to `backgroundAlpha` while the panel slides down by `contentOffset` into
/// its place and fades in. Missing parts are left out. The tweens run on real time and die with their owner.
struct PopupEntrance {
    engine::Image* background = nullptr;
    float backgroundAlpha = 1;
    float fadeDuration = 0;
    engine::UiRect* content = nullptr;
    engine::CanvasGroup* contentCanvasGroup = nullptr;
    float contentOffset = 0;
    float contentShowDuration = 0;
    float contentShowDelay = 0;
    const engine::Curve* contentShowCurve = nullptr;
    const engine::Curve* fadeCurve = nullptr;

    void Play(const engine::Tracked& owner) const;
};
