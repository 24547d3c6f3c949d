#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An upright capsule: `height` from the bottom of one cap to the top of the other, never less than the width. The
/// object's vertical scale stretches the height, the larger horizontal one the radius.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);

protected:
    Shape MakeShape(Vec3 worldCenter, Vec3 scale, Vec2 axis) const override;

    float radius = 0.5f;
    float height = 2;

    DESIGNER_FIELDS_WITH(Collider, radius, height)
};

}  // namespace engine
