/*
 * Turns a four-point profile into a side, a bevelled top edge and a flat lid. Neighbouring bands
 * share vertices, so their normals blend and one sloping band looks round.
 */
#include "engine/render/mesh/shapes/Cylinder.h"

namespace engine::shapes {

namespace {

constexpr float kMostBevelOfHeight = 0.45f;
constexpr float kMostBevelOfRadius = 0.4f;

}  // namespace

void Cylinder::Shape(Surface& surface) const {
    const float top = topRadius.value_or(radius);
    // The defaults keep 0.07, below the limits 0.45 and 0.2, and the side ends at height 0.93. At
    // 0 two points coincide and Triangle drops the band between them.
    const float round = std::max(0.0f, std::min({bevel, height * kMostBevelOfHeight, top * kMostBevelOfRadius}));
    const Vec2 profile[] = {{radius, 0}, {top, height - round}, {top - round, height}, {0, height}};
    surface.TurnProfile(profile, Segments(segments, 3));
}

void Cylinder::Validate(const Node& source) const {
    Primitive::Validate(source);
    Require(source, "radius", radius > 0, "must be above 0");
    Require(source, "height", height > 0, "must be above 0");
    Require(source, "topRadius", topRadius.value_or(1) > 0, "must be above 0");
    Require(source, "bevel", bevel >= 0, "must not be below 0");
    Require(source, "segments", segments >= 3 && segments <= kMaxSegments, "must lie between 3 and 64");
}

}  // namespace engine::shapes
