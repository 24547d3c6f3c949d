#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box, turned with its object about the vertical.
class BoxCollider : public Collider {
public:
    /// In the object's own space.
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

protected:
    Shape MakeShape(Vec3 worldCenter, Vec3 scale, Vec2 axis) const override;

    Vec3 size{1};

    DESIGNER_FIELDS_WITH(Collider, size)
};

}  // namespace engine
