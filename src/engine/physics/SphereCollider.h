#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball; an object scaled unevenly gives it the largest of its scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    Shape MakeShape(Vec3 worldCenter, Vec3 scale, Vec2 axis) const override;

    float radius = 0.5f;

    DESIGNER_FIELDS_WITH(Collider, radius)
};

}  // namespace engine
