/*
 * Turns radius and height into a world capsule, and reports each change through Changed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Changed();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    Changed();
}

Shape CapsuleCollider::MakeShape(Vec3 worldCenter, Vec3 scale, Vec2 /*axis*/) const {
    const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
    const float halfHeight = std::abs(height) * scale.y * 0.5f;
    // Height 2 and radius 0.5 leave a half shaft of 0.5; a shorter capsule clamps to a ball.
    return Shape::Round(worldCenter, worldRadius, std::max(0.0f, halfHeight - worldRadius));
}

}  // namespace engine
