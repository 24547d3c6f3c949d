/*
 * Makes a world box from half extents; abs lets a negative size act as positive.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Changed();
}

Shape BoxCollider::MakeShape(Vec3 worldCenter, Vec3 scale, Vec2 axis) const {
    return Shape::Box(worldCenter, glm::abs(size) * scale * 0.5f, axis);
}

}  // namespace engine
