/*
 * Turns a two-point profile, from the base's rim to the tip, into a cone. Both points get the
 * slope's normal, except that TurnProfile makes a very flat cone's tip vertical.
 */
#include "engine/render/mesh/shapes/Cone.h"

namespace engine::shapes {

void Cone::Shape(Surface& surface) const {
    const Vec2 profile[] = {{radius, 0}, {0, height}};
    surface.TurnProfile(profile, Segments(segments, 3));
}

void Cone::Validate(const Node& source) const {
    Primitive::Validate(source);
    Require(source, "radius", radius > 0, "must be above 0");
    Require(source, "height", height > 0, "must be above 0");
    Require(source, "segments", segments >= 3 && segments <= kMaxSegments, "must lie between 3 and 64");
}

}  // namespace engine::shapes
