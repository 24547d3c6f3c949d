/*
 * Builds a shaftless round shape from the radius and the largest scale, and calls Changed() after
 * a new radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float value) {
    radius = value;
    Changed();
}

Shape SphereCollider::MakeShape(Vec3 worldCenter, Vec3 scale, Vec2 /*axis*/) const {
    return Shape::Round(worldCenter, std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
