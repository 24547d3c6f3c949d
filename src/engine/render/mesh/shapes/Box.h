#pragma once

#include "engine/render/mesh/Primitive.h"

namespace engine::shapes {

/// A box with every edge rounded, standing on the centre of its bottom face. One bevel step costs 44 triangles,
/// two (a soft, upholstered box) 108.
class Box : public Primitive {
public:
    void Shape(Surface& surface) const override;
    void Validate(const Node& source) const;

    Vec3 size{1};
    /// Radius of the rounding: about 0.1 on wood, 0.25 on upholstery. No more than half the smallest side is used.
    float bevel = 0.1f;
    /// Steps across each rounded edge.
    int segments = 1;

    DESIGNER_FIELDS_WITH(Primitive, size, bevel, segments)
};

}  // namespace engine::shapes
