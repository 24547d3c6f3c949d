#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The triangles of one primitive in its own space, before it is placed, coloured and merged into a model.
///
/// Every triangle is wound so that cross(b - a, c - a) points out of the surface, the way its vertex normals point.
class Surface {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };

    std::uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv = {});
    /// Leaves out triangles without area: a ring that closes to a point makes fans out of quads.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins `rows` consecutive rings of `columns` vertices each, starting at vertex `first`, into quads.
    /// The rings are open: a ring that goes all the way round repeats its first vertex at the end, for the texture
    /// seam.
    void JoinRings(std::uint32_t first, int rows, int columns);
    /// Turns a profile of (radius, height) points, from bottom to top, about y. Normals follow the profile smoothly;
    /// u goes round from +x, v up the profile.
    void TurnProfile(std::span<const Vec2> profile, int segments);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    /// Turns the vertices from `first` on.
    void Rotate(const glm::mat3& rotation, std::uint32_t first = 0);
    /// Scales the vertices from `first` on by positive factors, keeping their normals perpendicular to the surface.
    void Stretch(Vec3 factors, std::uint32_t first = 0);

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
