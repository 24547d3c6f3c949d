#pragma once

#include "engine/render/mesh/Primitive.h"

namespace engine::shapes {

/// A rod with round ends, from its origin to `to`: legs, arms, handles, rails.
class Capsule : public Primitive {
public:
    void Shape(Surface& surface) const override;
    void Validate(const Node& source) const;

    float radius = 0.1f;
    /// The centre of the far end, in the capsule's own space.
    Vec3 to{0, 1, 0};
    /// Steps round; each round end gets a quarter as many rows.
    int segments = 8;

    DESIGNER_FIELDS_WITH(Primitive, radius, to, segments)
};

}  // namespace engine::shapes
