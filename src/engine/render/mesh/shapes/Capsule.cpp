/*
 * Builds a rod by turning one profile, two quarter circles set `length` apart, upright about y and
 * then rotating the new vertices onto `to`. The straight side needs no points of its own: it is
 * the band between the two equators.
 */
#include "engine/render/mesh/shapes/Capsule.h"

#include <glm/gtc/constants.hpp>

namespace engine::shapes {

namespace {

constexpr int kRoundStepsPerRow = 4;

/// A rotation that carries +y onto `axis`.
glm::mat3 AlongAxis(Vec3 axis) {
    // Crossing with a nearly parallel vector would give almost no length to normalize, so a steep
    // axis takes the other helper.
    const Vec3 helper = std::abs(axis.y) > 0.9f ? kRight : kUp;
    const Vec3 side = Normalized(glm::cross(axis, helper));
    return {side, axis, glm::cross(side, axis)};
}

}  // namespace

void Capsule::Shape(Surface& surface) const {
    const int around = Segments(segments, 3);
    // 8 steps round give 2 rows, so each end adds 3 points; 3 steps still give 1 row.
    const int rows = std::max(1, around / kRoundStepsPerRow);
    const float length = glm::length(to);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rows; ++i) {
        const float angle = glm::half_pi<float>() * (Fraction(i, rows) - 1);
        profile.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    for (int i = 0; i <= rows; ++i) {
        const float angle = glm::half_pi<float>() * Fraction(i, rows);
        profile.push_back({radius * std::cos(angle), length + radius * std::sin(angle)});
    }
    const auto first = static_cast<std::uint32_t>(surface.Vertices().size());
    surface.TurnProfile(profile, around);
    // With no length there is no direction to divide out; the profile already made a ball.
    if (length == 0) return;
    surface.Rotate(AlongAxis(to / length), first);
}

void Capsule::Validate(const Node& source) const {
    Primitive::Validate(source);
    Require(source, "radius", radius > 0, "must be above 0");
    Require(source, "segments", segments >= 3 && segments <= kMaxSegments, "must lie between 3 and 64");
}

}  // namespace engine::shapes
