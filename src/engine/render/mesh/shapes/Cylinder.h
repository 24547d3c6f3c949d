#pragma once

#include <optional>

#include "engine/render/mesh/Primitive.h"

namespace engine::shapes {

/// An upright cylinder standing on its origin, with a rounded top edge and no bottom, which nobody sees. A top
/// radius of its own makes a tapering post or a pot.
class Cylinder : public Primitive {
public:
    void Shape(Surface& surface) const override;
    void Validate(const Node& source) const;

    float radius = 0.5f;
    float height = 1;
    /// The radius at the top; the same as below when not given.
    std::optional<float> topRadius;
    /// Rounding of the top edge, kept under half the height and 40% of the top radius.
    float bevel = 0.07f;
    int segments = 12;

    DESIGNER_FIELDS_WITH(Primitive, radius, height, topRadius, bevel, segments)
};

}  // namespace engine::shapes
