#include "engine/render/mesh/shapes/Sphere.h"

#include <glm/gtc/constants.hpp>

namespace engine::shapes {

namespace {

/// Rows from pole to pole for each step round: rounder than that costs triangles the camera cannot show.
constexpr float kRowsPerSegment = 0.6f;
constexpr int kLeastRows = 3;
/// Keeps a thin egg's normals finite.
constexpr float kLeastRadius = 1e-4f;

}  // namespace

void Sphere::Shape(Surface& surface) const {
    const int around = Segments(segments, 3);
    const float open = Clamp01(cut);
    const int rows = std::max(kLeastRows, RoundToInt(static_cast<float>(around) * kRowsPerSegment * (1 - open)));
    std::vector<Vec2> profile;
    for (int i = 0; i <= rows; ++i) {
        const float angle = glm::pi<float>() * (open + (1 - open) * Fraction(i, rows));
        profile.push_back({std::max(0.0f, std::sin(angle)), -std::cos(angle)});
    }
    const auto first = static_cast<std::uint32_t>(surface.Vertices().size());
    surface.TurnProfile(profile, around);
    surface.Stretch(glm::max(radius, Vec3{kLeastRadius}), first);
}

void Sphere::Validate(const Node& source) const {
    Primitive::Validate(source);
    Require(source, "radius", radius.x > 0 && radius.y > 0 && radius.z > 0, "must be above 0");
    Require(source, "segments", segments >= 3 && segments <= kMaxSegments, "must lie between 3 and 64");
    Require(source, "cut", cut >= 0 && cut < 1, "must lie between 0 and 1, below 1");
}

}  // namespace engine::shapes
