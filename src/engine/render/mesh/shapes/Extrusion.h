#pragma once

#include <vector>

#include "engine/render/mesh/Primitive.h"

namespace engine::shapes {

/// A flat outline drawn in x and y, facing +z, pushed back to a thickness with rounded edges: stars, signs, tags.
/// With no depth it is a single-sided panel, such as the printed face of a bill.
class Extrusion : public Primitive {
public:
    void Shape(Surface& surface) const override;
    void Validate(const Node& source) const;

    /// [x, y] corners in either order; the outline must not cross itself.
    std::vector<Vec2> outline;
    /// From the front face at z = 0 back towards -z.
    float depth = 0.1f;
    /// Rounding of the front and back edges, kept under half the depth.
    float bevel = 0.02f;
    /// Steps across each rounded edge.
    int segments = 1;

    DESIGNER_FIELDS_WITH(Primitive, outline, depth, bevel, segments)
};

}  // namespace engine::shapes
