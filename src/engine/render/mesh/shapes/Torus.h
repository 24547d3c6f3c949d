#pragma once

#include "engine/render/mesh/Primitive.h"

namespace engine::shapes {

/// A ring lying flat about its centre: collars, hat bands, rims; part of one with `arc`, such as a smile.
class Torus : public Primitive {
public:
    void Shape(Surface& surface) const override;
    void Validate(const Node& source) const;

    /// From the centre to the middle of the tube.
    float radius = 0.5f;
    /// The tube's own radius.
    float thickness = 0.1f;
    /// Steps round the ring, and round the tube.
    int segments = 14;
    int sides = 5;
    /// How much of the ring there is, 0 to 1, starting at +x and turning towards +z.
    float arc = 1;

    DESIGNER_FIELDS_WITH(Primitive, radius, thickness, segments, sides, arc)
};

}  // namespace engine::shapes
