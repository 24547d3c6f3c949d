#include "engine/render/mesh/Surface.h"

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

/// Below this a triangle counts as a point or a line. Surfaces are built at their real size, where the smallest
/// detail (a bevel of 0.02) spans triangles thousands of times larger.
constexpr float kNoArea = 1e-7f;
/// A profile point this close to the axis closes its ring to a pole.
constexpr float kOnAxis = 1e-4f;
/// A pole whose profile normal is nearly vertical is made exactly vertical, so that a dome has no dimple at its top.
constexpr float kPoleFlatness = 0.8f;

}  // namespace

std::uint32_t Surface::Add(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices.push_back({position, Normalized(normal), uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Surface::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    if (glm::length(face) < kNoArea) return;
    const Vec3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(face, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Surface::JoinRings(std::uint32_t first, int rows, int columns) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t a = first + row * columns + column;
            const std::uint32_t b = a + 1;
            const std::uint32_t above = columns;
            Triangle(a, b, a + above);
            Triangle(b, b + above, a + above);
        }
    }
}

void Surface::TurnProfile(std::span<const Vec2> profile, int segments) {
    const int count = static_cast<int>(profile.size());
    if (count < 2 || segments < 3) return;
    float length = 0;
    for (int i = 1; i < count; ++i) length += glm::distance(profile[i - 1], profile[i]);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    float along = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) along += glm::distance(profile[i - 1], profile[i]);
        const Vec2 tangent = profile[std::min(i + 1, count - 1)] - profile[std::max(i - 1, 0)];
        Vec2 normal = Normalized(Vec2{tangent.y, -tangent.x});
        if (profile[i].x < kOnAxis && std::abs(normal.y) > kPoleFlatness) normal = {0, normal.y > 0 ? 1 : -1};
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 round{std::cos(angle), 0, std::sin(angle)};
            Add(Vec3{round.x * profile[i].x, profile[i].y, round.z * profile[i].x},
                Vec3{round.x * normal.x, normal.y, round.z * normal.x},
                {static_cast<float>(s) / static_cast<float>(segments), length > 0 ? along / length : 0});
        }
    }
    JoinRings(first, count, segments + 1);
}

void Surface::Rotate(const glm::mat3& rotation, std::uint32_t first) {
    for (std::size_t i = first; i < vertices.size(); ++i) {
        vertices[i].position = rotation * vertices[i].position;
        vertices[i].normal = rotation * vertices[i].normal;
    }
}

void Surface::Stretch(Vec3 factors, std::uint32_t first) {
    for (std::size_t i = first; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        vertex.position *= factors;
        vertex.normal = Normalized(vertex.normal / factors);
    }
}

}  // namespace engine
