/*
 * Builds a table of named shapes and runs it through two tests, one that pins the exact triangle
 * count and one that checks normals and winding. A case carries its shape behind the common
 * Primitive base, so the loops only call Shape(surface) and read the vertices and indices back.
 * Two further tests build shapes of their own, for texture coordinates and for outer bounds.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "engine/render/mesh/shapes/Box.h"
#include "engine/render/mesh/shapes/Capsule.h"
#include "engine/render/mesh/shapes/Cone.h"
#include "engine/render/mesh/shapes/Cylinder.h"
#include "engine/render/mesh/shapes/Extrusion.h"
#include "engine/render/mesh/shapes/Lathe.h"
#include "engine/render/mesh/shapes/Sphere.h"
#include "engine/render/mesh/shapes/Torus.h"

namespace engine::shapes {
namespace {

// The setter works on the concrete type and its fields, while the caller gets only the base. Shape
// has to be named at the call, since it cannot be deduced from a lambda.
template <class Shape>
std::shared_ptr<Primitive> Make(const std::function<void(Shape&)>& set) {
    auto shape = std::make_shared<Shape>();
    set(*shape);
    return shape;
}

// Corners alternate between the two radii in steps of pi / points, from the top and clockwise with
// y up. Star(5, 0.5f, 0.25f) gives ten: (0, 0.5), then (0.147, 0.202) at 36 degrees, and so on.
// The rectangle in Cases runs the other way round, so the table covers both directions.
std::vector<Vec2> Star(int points, float outer, float inner) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float radius = i % 2 ? inner : outer, angle = glm::pi<float>() * static_cast<float>(i) / points;
        corners.push_back({radius * std::sin(angle), radius * std::cos(angle)});
    }
    return corners;
}

struct ShapeCase {
    const char* name;
    // Shared rather than unique, because a vector built from a braced list copies its elements.
    std::shared_ptr<Primitive> shape;
    int triangles;
    /// A point that each vertex normal points away from.
    std::function<Vec3(Vec3)> inside;
};

std::vector<ShapeCase> Cases() {
    // Holds the point by value, since the function it returns outlives this call.
    const auto centre = [](Vec3 point) { return [point](Vec3) { return point; }; };
    // The lambdas below can capture this local by reference because Make runs them before it
    // returns.
    const std::vector<Vec2> rectangle{{-0.55f, -0.31f}, {0.55f, -0.31f}, {0.55f, 0.31f}, {-0.55f, 0.31f}};
    // An outline of n corners takes 2(n - 2) triangles for front and back and 6n around the side:
    // 28 for the sign's 4 corners, 76 for the star's 10. The torus cases need an inside point that
    // moves with the vertex, because normals on the inner side of the ring point towards its axis
    // and no fixed centre would do.
    return {
        {"bevelled box", Make<Box>([](Box& s) { s.size = {1.1f, 0.5f, 0.6f}; }), 44, centre({0, 0.25f, 0})},
        {"soft box", Make<Box>([](Box& s) { s.size = Vec3{2}, s.bevel = 0.25f, s.segments = 2; }), 108,
         centre({0, 1, 0})},
        {"sphere", Make<Sphere>([](Sphere&) {}), 100, centre({0, 0, 0})},
        {"egg", Make<Sphere>([](Sphere& s) { s.radius = {0.72f, 0.65f, 0.67f}, s.segments = 18; }), 360,
         centre({0, 0, 0})},
        {"dome", Make<Sphere>([](Sphere& s) { s.cut = 0.5f; }), 50, centre({0, -0.1f, 0})},
        {"capsule", Make<Capsule>([](Capsule& s) { s.to = {0.3f, -0.5f, 0.2f}; }), 64, centre({0.15f, -0.25f, 0.1f})},
        {"thin capsule", Make<Capsule>([](Capsule& s) { s.segments = 6; }), 24, centre({0, 0.5f, 0})},
        {"cylinder", Make<Cylinder>([](Cylinder& s) { s.segments = 16; }), 80, centre({0, 0.5f, 0})},
        {"sharp tapered cylinder",
         Make<Cylinder>([](Cylinder& s) { s.bevel = 0, s.topRadius = 0.3f, s.segments = 16; }), 48,
         centre({0, 0.5f, 0})},
        {"cone", Make<Cone>([](Cone&) {}), 12, centre({0, 0.3f, 0})},
        {"torus", Make<Torus>([](Torus&) {}), 140, [](Vec3 point) { return Normalized(Flat(point)) * 0.5f; }},
        {"smile", Make<Torus>([](Torus& s) {
             // Five segments by four sides at two triangles each make the 40. The 0.12 in the
             // inside function has to match this radius.
             s.radius = 0.12f, s.thickness = 0.03f, s.segments = 5, s.sides = 4, s.arc = 0.5f;
         }),
         40, [](Vec3 point) { return Normalized(Flat(point)) * 0.12f; }},
        {"vase", Make<Lathe>([](Lathe& s) { s.profile = {{0.36f, 0}, {0.52f, 0.35f}, {0.55f, 0.72f}, {0.47f, 0.9f}}; }),
         72, centre({0, 0.45f, 0})},
        {"sign", Make<Extrusion>([&](Extrusion& s) { s.outline = rectangle; }), 28, centre({0, 0, -0.05f})},
        {"star",
         Make<Extrusion>([](Extrusion& s) { s.outline = Star(5, 0.5f, 0.25f), s.depth = 0.2f, s.bevel = 0.05f; }), 76,
         centre({0, 0, -0.1f})},
        {"printed face", Make<Extrusion>([&](Extrusion& s) { s.outline = rectangle, s.depth = 0; }), 2,
         centre({0, 0, -1})},
    };
}

TEST(Shape, MeetsItsTriangleCount) {
    for (const ShapeCase& shape : Cases()) {
        Surface surface;
        shape.shape->Shape(surface);
        EXPECT_EQ(surface.TriangleCount(), shape.triangles) << shape.name;
    }
}

TEST(Shape, HasUnitNormalsThatPointOutwards) {
    for (const ShapeCase& shape : Cases()) {
        Surface surface;
        shape.shape->Shape(surface);
        const auto& vertices = surface.Vertices();
        for (const std::uint32_t index : surface.Indices()) {
            const Surface::Vertex& vertex = vertices[index];
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-4f) << shape.name << " vertex " << index;
            ASSERT_GT(glm::dot(vertex.normal, vertex.position - shape.inside(vertex.position)), 0)
                << shape.name << " vertex " << index;
        }
        const auto& indices = surface.Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Surface::Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                                  &c = vertices[indices[i + 2]];
            // The cross product follows the winding, so a triangle wound against its normals gives
            // a negative value and one without area gives zero; both fail.
            ASSERT_GT(
                glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal),
                0)
                << shape.name << " triangle " << i / 3;
        }
    }
}

TEST(Shape, PrintsATextureOnceAcrossItsFace) {
    Surface panel;
    Make<Extrusion>([](Extrusion& s) {
        s.outline = {{-1, 0}, {1, 0}, {1, 0.5f}, {-1, 0.5f}}, s.depth = 0;
    })->Shape(panel);
    for (const Surface::Vertex& vertex : panel.Vertices()) {
        // The outline's extent of 2 by 0.5 maps onto 0 to 1, so the corner (1, 0.5) gets uv (1,
        // 1).
        EXPECT_EQ(vertex.uv, Vec2((vertex.position.x + 1) / 2, vertex.position.y / 0.5f));
    }
    Surface box;
    Make<Box>([](Box& s) { s.size = {2, 1, 4}; })->Shape(box);
    for (const Surface::Vertex& vertex : box.Vertices()) {
        ASSERT_GE(glm::min(vertex.uv.x, vertex.uv.y), -1e-5f);
        ASSERT_LE(glm::max(vertex.uv.x, vertex.uv.y), 1 + 1e-5f);
        // On the top face v follows z over the depth of 4, so z = 1 gives 0.75. The 0.99 leaves
        // out normals that lean away from straight up.
        if (vertex.normal.y > 0.99f) EXPECT_NEAR(vertex.uv.y, vertex.position.z / 4 + 0.5f, 1e-5f);
    }
}

TEST(Shape, StaysWithinItsSize) {
    Surface surface;
    Make<Box>([](Box& s) { s.size = {5.5f, 1.55f, 1.7f}, s.bevel = 0.3f, s.segments = 2; })->Shape(surface);
    Vec3 low{0}, high{0};
    for (const Surface::Vertex& vertex : surface.Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The box is centred in x and z and stands on y = 0. The bevel comes out of the size instead
    // of adding to it, so a width of 5.5 reaches 2.75 to either side.
    EXPECT_NEAR(low.x, -2.75f, 1e-5f);
    EXPECT_NEAR(high.x, 2.75f, 1e-5f);
    EXPECT_NEAR(low.y, 0, 1e-5f);
    EXPECT_NEAR(high.y, 1.55f, 1e-5f);
    EXPECT_NEAR(high.z, 0.85f, 1e-5f);
}

}  // namespace
}  // namespace engine::shapes
