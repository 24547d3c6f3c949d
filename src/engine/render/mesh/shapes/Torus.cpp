/*
 * Sweeps a circle of vertices round the y axis and joins the circles into a tube. Each circle is
 * one row for JoinRings, so the vertices must be added circle by circle.
 */
#include "engine/render/mesh/shapes/Torus.h"

#include <glm/gtc/constants.hpp>

namespace engine::shapes {

void Torus::Shape(Surface& surface) const {
    const int around = Segments(segments, 3);
    const int tube = Segments(sides, 3);
    // An arc of 0.5 runs from +x through +z to -x; its two ends stay open.
    const float sweep = glm::two_pi<float>() * Clamp01(arc);
    const auto first = static_cast<std::uint32_t>(surface.Vertices().size());
    // Both loops include their last step, which repeats the first position on a full turn so that
    // u and v can reach 1. The defaults give 15 circles of 6 vertices.
    for (int i = 0; i <= around; ++i) {
        const float u = Fraction(i, around);
        const Vec3 out{std::cos(sweep * u), 0, std::sin(sweep * u)};
        for (int j = 0; j <= tube; ++j) {
            const float v = Fraction(j, tube);
            const float turn = glm::two_pi<float>() * v;
            const Vec3 normal = out * std::cos(turn) + kUp * std::sin(turn);
            surface.Add(out * radius + normal * thickness, normal, {u, v});
        }
    }
    surface.JoinRings(first, around + 1, tube + 1);
}

void Torus::Validate(const Node& source) const {
    Primitive::Validate(source);
    Require(source, "radius", radius > 0, "must be above 0");
    Require(source, "thickness", thickness > 0, "must be above 0");
    Require(source, "segments", segments >= 3 && segments <= kMaxSegments, "must lie between 3 and 64");
    Require(source, "sides", sides >= 3 && sides <= kMaxSegments, "must lie between 3 and 64");
    Require(source, "arc", arc > 0 && arc <= 1, "must lie above 0 and up to 1");
}

}  // namespace engine::shapes
