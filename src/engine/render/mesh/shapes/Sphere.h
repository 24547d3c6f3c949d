#pragma once

#include "engine/render/mesh/Primitive.h"

namespace engine::shapes {

/// A ball or an egg about its centre; with `cut`, a dome open below (hair, a cap's crown).
class Sphere : public Primitive {
public:
    void Shape(Surface& surface) const override;
    void Validate(const Node& source) const;

    /// One number for a ball, three for an egg.
    Vec3 radius{0.5f};
    /// Steps round the equator; the rows from pole to pole follow from it.
    int segments = 10;
    /// How much of the way up from the bottom pole is left open, 0 to 1: 0.5 is a dome.
    float cut = 0;

    DESIGNER_FIELDS_WITH(Primitive, radius, segments, cut)
};

}  // namespace engine::shapes
