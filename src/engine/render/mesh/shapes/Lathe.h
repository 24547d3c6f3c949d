#pragma once

#include <vector>

#include "engine/render/mesh/Primitive.h"

namespace engine::shapes {

/// A profile turned about the y axis: vases, bells, lamp shades, bodies. A point on the axis closes the surface there.
class Lathe : public Primitive {
public:
    void Shape(Surface& surface) const override { surface.TurnProfile(profile, Segments(segments, 3)); }
    void Validate(const Node& source) const;

    /// [radius, height] points from the bottom up; the outside is on the right as the profile climbs.
    std::vector<Vec2> profile;
    int segments = 12;

    DESIGNER_FIELDS_WITH(Primitive, profile, segments)
};

}  // namespace engine::shapes
