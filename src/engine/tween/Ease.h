#pragma once

#include "engine/base/Enum.h"

namespace engine {

/// How a tween's progress bends between 0 and 1. Written in data by member name.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// Every ease gives 0 at 0 and 1 at 1; back and elastic overshoot in between. `t` is clamped to 0..1.
float Evaluate(Ease ease, float t);

}  // namespace engine
