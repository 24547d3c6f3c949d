/*
 * Builds small models from boxes and balls and checks the geometry that comes out. Shapes go into
 * a MeshBuilder, under a named part where the test needs one, and Finish turns them into a Model
 * whose vertices, indices, sections and parts are then read directly. The tests cover how shapes
 * are grouped into index ranges, how the foot of a tall shape is darkened, and how normals and
 * winding survive turning, mirroring and uneven scaling.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/mesh/shapes/Box.h"
#include "engine/render/mesh/shapes/Sphere.h"

namespace engine {
namespace {

using shapes::Box;
using shapes::Sphere;

Box MakeBox(Vec3 size, Color colour = {}) {
    Box box;
    box.size = size;
    box.colour = colour;
    return box;
}

Sphere MakeBall(Vec3 at, float gloss) {
    Sphere ball;
    ball.at = at;
    ball.material.gloss = gloss;
    return ball;
}

/// The colours of the lowest and the highest vertex.
std::pair<Vec4, Vec4> FootAndTop(const Model& model) {
    // Reads through the iterators at once and returns copies, so a caller may pass the temporary
    // from Finish(). The model must have a vertex, or there is nothing to dereference.
    auto [low, high] = std::minmax_element(model.Vertices().begin(), model.Vertices().end(),
                                           [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    return {low->colour, high->colour};
}

TEST(MeshBuilder, MergesEachPartsPrimitivesByMaterialIntoContiguousRanges) {
    MeshBuilder builder;
    builder.BeginPart("Body");
    builder.Add(MakeBox(Vec3{1}));
    builder.Add(MakeBall({0, 1, 0}, 0.25f));
    builder.Add(MakeBox(Vec3{0.5f}));
    builder.BeginPart("Head", {0, 2, 0});
    builder.Add(MakeBall({0, 0, 0}, 0.25f));
    builder.BeginPart("Body");  // continues the part
    builder.Add(MakeBall({0, 0.5f, 0}, 0));
    const Model model = builder.Finish();

    ASSERT_EQ(model.Materials().size(), 2u);
    ASSERT_EQ(model.Parts().size(), 2u);
    EXPECT_EQ(model.TriangleCount(), 2 * 44 + 3 * 100);
    const Model::Part& body = model.Parts()[0];
    const Model::Part& head = model.Parts()[1];
    EXPECT_EQ(model.FindPart("Head"), 1);
    EXPECT_EQ(model.FindPart("Tail"), -1);
    ASSERT_EQ(body.sectionCount, 2);
    ASSERT_EQ(head.sectionCount, 1);
    const auto& sections = model.Sections();
    // A box here is 44 triangles and a ball 100. Gloss 0 matches the boxes' own material, so the
    // plain ball joins their section although it was added after the part was reopened: 3 * 188 =
    // 564 indices.
    EXPECT_EQ(sections[0].indexCount, 3 * (2 * 44 + 100));  // both boxes and the plain ball
    EXPECT_EQ(sections[1].indexCount, 3 * 100);
    EXPECT_EQ(model.Materials()[static_cast<std::size_t>(sections[1].material)].gloss, 0.25f);
    EXPECT_EQ(sections[2].material, sections[1].material);

    int nextIndex = 0, nextVertex = 0;
    for (const Model::Section& section : sections) {
        EXPECT_EQ(section.firstIndex, nextIndex);
        EXPECT_EQ(section.firstVertex, nextVertex);
        nextIndex += section.indexCount;
        nextVertex += section.vertexCount;
        // Indices count from the start of the model's whole vertex array, not from the section's
        // first vertex, and must stay within the section's own vertices.
        for (int i = section.firstIndex; i < section.firstIndex + section.indexCount; ++i) {
            ASSERT_GE(model.Indices()[static_cast<std::size_t>(i)], static_cast<std::uint32_t>(section.firstVertex));
            ASSERT_LT(model.Indices()[static_cast<std::size_t>(i)],
                      static_cast<std::uint32_t>(section.firstVertex + section.vertexCount));
        }
    }
    EXPECT_EQ(nextIndex, static_cast<int>(model.Indices().size()));
    EXPECT_EQ(nextVertex, static_cast<int>(model.Vertices().size()));
    EXPECT_EQ(body.firstIndex, 0);
    EXPECT_EQ(head.firstIndex, body.indexCount);
    EXPECT_EQ(head.indexCount, sections[2].indexCount);

    // The head's vertices lie about its pivot, in model space.
    EXPECT_NEAR(glm::distance(head.bounds.Center(), Vec3{0, 2, 0}), 0, 1e-5f);
    EXPECT_NEAR(model.GetBounds().max.y, 2.5f, 1e-5f);
    EXPECT_NEAR(model.GetBounds().min.y, 0, 1e-5f);
}

TEST(MeshBuilder, DarkensTheFootOfTallPrimitivesOnly) {
    const Color colour{0.2f, 0.4f, 0.8f};
    const Vec4 own{0.2f, 0.4f, 0.8f, 1};
    // Per channel the foot is c * (c + (k - c) * 0.62), with k = 0.9, 0.88 and 1: red 0.2 becomes
    // 0.2 * 0.634 = 0.1268. Alpha stays 1.
    const Vec4 foot{0.2f * (0.2f + (0.9f - 0.2f) * 0.62f), 0.4f * (0.4f + (0.88f - 0.4f) * 0.62f),
                    0.8f * (0.8f + (1 - 0.8f) * 0.62f), 1};
    struct Case {
        const char* name;
        float height;
        bool gradient;
        Vec4 expectedFoot;
    };
    for (const Case& test : {Case{"tall", 1.2f, true, foot}, Case{"short", 0.3f, true, own},
                             Case{"tall without a gradient", 1.2f, false, own}}) {
        Box box = MakeBox({1, test.height, 1}, colour);
        box.footGradient = test.gradient;
        MeshBuilder builder;
        builder.Add(box);
        const auto [low, high] = FootAndTop(builder.Finish());
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(low[c], test.expectedFoot[c], 1e-5f) << test.name;
            EXPECT_NEAR(high[c], own[c], 1e-5f) << test.name;
        }
    }
}

TEST(MeshBuilder, MeasuresTheGradientAfterTurning) {
    // A long, low box stood on its end is tall.
    Box box = MakeBox({1.2f, 0.2f, 0.2f}, {0.5f, 0.5f, 0.5f});
    // Turned upright the box is 1.2 high; before that it is 0.2, lower than the 0.3 that gets no
    // gradient above, so measuring too early would leave foot and top alike.
    box.turn.degrees = {0, 0, 90};
    MeshBuilder builder;
    builder.Add(box);
    const auto [low, high] = FootAndTop(builder.Finish());
    EXPECT_LT(low.r, high.r);
}

TEST(MeshBuilder, KeepsTurnedAndMirroredPrimitivesFacingOutwards) {
    // The last three scales have a negative determinant, which reverses the winding of triangles
    // unless the builder swaps it back.
    for (const Vec3& scale : {Vec3{1}, Vec3{-1, 1, 1}, Vec3{1, -2, 1}, Vec3{-1, -1, -1}}) {
        Box box = MakeBox({1, 0.4f, 0.7f});
        box.at = {3, 1, 0};
        box.turn.degrees = {30, 45, 0};
        box.scale = scale;
        MeshBuilder builder;
        builder.BeginPart("Arm", {0, 1, 0});
        // Squashing z by half is an uneven scale, under which normals transformed like positions
        // would no longer be perpendicular to their faces or of length 1.
        builder.Add(box, glm::scale(Mat4{1}, Vec3{1, 1, 0.5f}));
        const Model model = builder.Finish();
        const Vec3 centre = model.GetBounds().Center();
        const auto& vertices = model.Vertices();
        for (const Model::Vertex& vertex : vertices) {
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
            ASSERT_GT(glm::dot(vertex.normal, vertex.position - centre), 0) << scale.x << scale.y << scale.z;
        }
        const auto& indices = model.Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
            // The cross product gives the side that the winding faces; it must agree with the sum
            // of the corners' normals.
            ASSERT_GT(
                glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal),
                0)
                << scale.x << scale.y << scale.z;
        }
    }
}

}  // namespace
}  // namespace engine
