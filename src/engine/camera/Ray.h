#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A half line; the direction has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
