#include "engine/render/mesh/shapes/Box.h"

#include <glm/gtc/constants.hpp>

namespace engine::shapes {

namespace {

/// Which way the corner of quadrant q (counted round from +x+z) lies.
constexpr float kCornerX[4] = {1, -1, -1, 1};
constexpr float kCornerZ[4] = {1, 1, -1, -1};

/// Coordinates that print a texture once across each face, chosen by the face the normal leans to most.
Vec2 FaceUv(Vec3 position, Vec3 normal, Vec3 size) {
    const Vec3 away = glm::abs(normal);
    const Vec3 at = position / size + Vec3{0.5f, 0, 0.5f};
    if (away.y >= away.x && away.y >= away.z) return {at.x, at.z};
    if (away.z >= away.x) return {at.x, at.y};
    return {at.z, at.y};
}

}  // namespace

void Box::Shape(Surface& surface) const {
    const int steps = Segments(segments, 1);
    const float radius = std::max(0.0f, std::min({bevel, size.x * 0.5f, size.y * 0.5f, size.z * 0.5f}));
    const Vec3 inner = size * 0.5f - radius;
    const Vec3 middle{0, size.y * 0.5f, 0};
    const int columns = 4 * (steps + 1) + 1;  // four corners, and the first again to close the ring
    const int rows = 2 * (steps + 1);
    const auto first = static_cast<std::uint32_t>(surface.Vertices().size());
    // Rings from the top down: each half of the box sweeps a quarter circle, from the top to the equator and on down.
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i <= steps; ++i) {
            const float down = (static_cast<float>(half) + Fraction(i, steps)) * glm::half_pi<float>();
            for (int column = 0; column < columns; ++column) {
                const int quadrant = (column / (steps + 1)) % 4;
                const int j = column == columns - 1 ? 0 : column % (steps + 1);
                const float round = (static_cast<float>(quadrant) + Fraction(j, steps)) * glm::half_pi<float>();
                const Vec3 normal{std::sin(down) * std::cos(round), std::cos(down), std::sin(down) * std::sin(round)};
                const Vec3 corner = inner * Vec3{kCornerX[quadrant], half == 0 ? 1.0f : -1.0f, kCornerZ[quadrant]};
                const Vec3 position = middle + corner + normal * radius;
                surface.Add(position, normal, FaceUv(position, normal, size));
            }
        }
    }
    surface.JoinRings(first, rows, columns);
    // The flat top and bottom between the four corners.
    const auto top = first;
    const auto bottom = first + static_cast<std::uint32_t>((rows - 1) * columns);
    for (const std::uint32_t ring : {top, bottom}) {
        const std::uint32_t step = steps + 1;
        surface.Triangle(ring, ring + step, ring + 2 * step);
        surface.Triangle(ring, ring + 2 * step, ring + 3 * step);
    }
}

void Box::Validate(const Node& source) const {
    Primitive::Validate(source);
    Require(source, "size", size.x > 0 && size.y > 0 && size.z > 0, "every side must be above 0");
    Require(source, "bevel", bevel >= 0, "must not be below 0");
    Require(source, "segments", segments >= 1 && segments <= kMaxSegments, "must lie between 1 and 64");
}

}  // namespace engine::shapes
