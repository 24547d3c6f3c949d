/*
 * Turns a flat outline into a solid: a front cap, rings of vertices round the edge and a back cap.
 * Shape first puts the corners in counter-clockwise order, which both the ear clipping and the
 * outward normals rely on. Both caps reuse one triangulation, and the rings start and end on the
 * caps' inset corners, so the pieces meet without a gap.
 */
#include "engine/render/mesh/shapes/Extrusion.h"

#include <glm/gtc/constants.hpp>

namespace engine::shapes {

namespace {

/// A miter this many times the bevel is as far as a sharp point is pulled in, so that a star keeps its tips.
constexpr float kMostMiter = 2;

// Positive when b turns counter-clockwise from a; the sign drives every test below.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive for a counter-clockwise outline, negative for a clockwise one. An empty outline gives 0
// without reaching the remainder by its size.
float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area * 0.5f;
}

// Strict on all three sides, so a point lying on an edge does not count as inside and does not
// block an ear.
bool Inside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, point - a) > 0 && Cross(c - b, point - b) > 0 && Cross(a - c, point - c) > 0;
}

/// Cuts a counter-clockwise outline into triangles by clipping ears. A self-crossing outline keeps what was cut.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
    // Holds indices into `polygon`, not points, so the result fits any vertices added in the same
    // order. Five corners end as three triangles.
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            const int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            // A reflex or straight corner is no ear: its triangle would lie outside the outline or
            // have no area.
            if (Cross(polygon[b] - polygon[a], polygon[c] - polygon[b]) <= 0) continue;
            bool empty = true;
            for (const int other : left) {
                if (other != a && other != b && other != c &&
                    Inside(polygon[other], polygon[a], polygon[b], polygon[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A whole pass without an ear would repeat for ever, as nothing in `left` has changed.
        if (!clipped) return triangles;
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    return triangles;
}

}  // namespace

void Extrusion::Shape(Surface& surface) const {
    if (outline.size() < 3) return;
    std::vector<Vec2> corners = outline;
    if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
    const int count = static_cast<int>(corners.size());
    const float thick = std::max(0.0f, depth);
    // At most half the thickness, so the front and back bevels can meet but not overlap.
    const float round = thick > 0 ? std::clamp(bevel, 0.0f, thick * 0.5f) : 0.0f;
    const int steps = Segments(segments, 1);

    Vec2 low = corners[0], high = corners[0];
    std::vector<Vec2> outward(count), miter(count);
    for (int i = 0; i < count; ++i) {
        low = glm::min(low, corners[i]);
        high = glm::max(high, corners[i]);
        const Vec2 before = corners[i] - corners[(i + count - 1) % count];
        const Vec2 after = corners[(i + 1) % count] - corners[i];
        const Vec2 edgeBefore = Normalized(Vec2{before.y, -before.x});
        const Vec2 edgeAfter = Normalized(Vec2{after.y, -after.x});
        outward[i] = Normalized(edgeBefore + edgeAfter);
        // Moving a corner by miter times a distance moves both its edges by that distance. At a
        // square corner the normals (1, 0) and (0, 1) give (1, 1). The floor avoids dividing by 0
        // where the outline doubles back on itself.
        miter[i] = (edgeBefore + edgeAfter) / std::max(1 + glm::dot(edgeBefore, edgeAfter), 1e-3f);
        // The length is 1 / cos(half the turn), so it passes 2 where the corner is sharper than 60
        // degrees.
        if (glm::length(miter[i]) > kMostMiter) miter[i] = Normalized(miter[i]) * kMostMiter;
    }
    const Vec2 extent = glm::max(high - low, Vec2{1e-6f});
    const auto uvOf = [&](Vec2 point) { return (point - low) / extent; };
    const auto inset = [&](int i) { return corners[i] - miter[i] * round; };

    const std::vector<int> cap = Triangulate(corners);
    const auto front = static_cast<std::uint32_t>(surface.Vertices().size());
    // The uv comes from the corner before the inset, so the picture fills the cap whatever the
    // bevel.
    for (int i = 0; i < count; ++i) surface.Add(Vec3{inset(i), 0}, kForward, uvOf(corners[i]));
    for (std::size_t i = 0; i < cap.size(); i += 3)
        surface.Triangle(front + cap[i], front + cap[i + 1], front + cap[i + 2]);
    // A panel has no bevel either, as `round` is 0, so its face keeps the full outline.
    if (thick == 0) return;

    // Rings round the outline from the front face's edge, over the front bevel, down the side and over the back bevel.
    const auto rings = static_cast<std::uint32_t>(surface.Vertices().size());
    // Adds one ring: `out` is the distance from the inset outline, and `facing` and `side` mix the
    // normal from forward and outward. The first corner comes again at the end because JoinRings
    // does not close rings.
    const auto ring = [&](float out, float z, float facing, float side) {
        for (int c = 0; c <= count; ++c) {
            const int i = c % count;
            const Vec2 point = inset(i) + miter[i] * out;
            surface.Add(Vec3{point, z}, Vec3{outward[i] * side, 0} + kForward * facing, uvOf(point));
        }
    };
    // With depth 0.1, bevel 0.02 and one step, the rings of both loops lie at z = 0, -0.02, -0.08
    // and -0.1.
    for (int k = 0; k <= steps; ++k) {
        const float angle = glm::half_pi<float>() * Fraction(k, steps);
        ring(round * std::sin(angle), -round * (1 - std::cos(angle)), std::cos(angle), std::sin(angle));
    }
    for (int k = 0; k <= steps; ++k) {
        const float angle = glm::half_pi<float>() * Fraction(k, steps);
        ring(round * std::cos(angle), -(thick - round) - round * std::sin(angle), -std::sin(angle), std::cos(angle));
    }
    // Also joins the last front ring to the first back ring, which makes the straight side.
    // Without a bevel the rings of each half coincide; their triangles are dropped and only this
    // band is left.
    surface.JoinRings(rings, 2 * (steps + 1), count + 1);

    const auto back = static_cast<std::uint32_t>(surface.Vertices().size());
    for (int i = 0; i < count; ++i) surface.Add(Vec3{inset(i), -thick}, -kForward, uvOf(corners[i]));
    // The same index order serves here: Triangle swaps it to agree with the backward normals.
    for (std::size_t i = 0; i < cap.size(); i += 3)
        surface.Triangle(back + cap[i], back + cap[i + 1], back + cap[i + 2]);
}

void Extrusion::Validate(const Node& source) const {
    Primitive::Validate(source);
    Require(source, "outline", outline.size() >= 3, "needs at least three points");
    // Either direction is accepted, so only the size of the area counts.
    Require(source, "outline", std::abs(SignedArea(outline)) > 1e-6f, "encloses no area");
    Require(source, "depth", depth >= 0, "must not be below 0");
    Require(source, "bevel", bevel >= 0, "must not be below 0");
    Require(source, "segments", segments >= 1 && segments <= kMaxSegments, "must lie between 1 and 64");
}

}  // namespace engine::shapes
