#include "RenderFixture.h"
#include "engine/render/ModelPass.h"
#include "engine/render/mesh/Model.h"

namespace engine {
namespace {

const Sandbox::Files kFiles = {
    // Plain and glossy shapes share one draw.
    {"models/test/Block.yaml",
     "parts:\n  Block:\n    - {type: Box, size: 1}\n    - {type: Sphere, at: [0, 1, 0], material: {gloss: 0.5}}\n"},
    {"models/test/Person.yaml",
     "person: true\noutline: true\nparts:\n  Body:\n    - {type: Capsule, to: [0, 2, 0], radius: 0.4}\n"
     "  Head:\n    pivot: [0, 2.4, 0]\n    shapes:\n      - {type: Sphere, at: [0, 2.4, 0]}\n"},
    {"textures/test/Dot.svg",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\" width=\"8\" height=\"8\">"
     "<circle cx=\"4\" cy=\"4\" r=\"3\" fill=\"#FFC233\"/></svg>"},
    {"models/test/Sign.yaml",
     "parts:\n  Sign:\n    - {type: Box, size: 1}\n    - {type: Box, at: [0, 1, 0], size: 0.5, material: {texture: "
     "test/Dot}}\n"},
};

int Triangles(std::string_view model) { return Asset<Model>(std::string(model))->TriangleCount(); }

TEST_F(RenderTest, DrawsEachLookOfAModelOnceForAllItsCopies) {
    Sandbox& game = Start(kFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(
        "children:\n  Block:\n    ModelView: {model: test/Block}\n"
        "    places: [[-3, 0, -3], [-1, 0, -3], [1, 0, -3], [3, 0, -3], [3, 0, 3]]\n");
    Render();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().triangles, 5 * Triangles("test/Block"));
    EXPECT_EQ(renderer->Stats().instances, 5);

    // People add their blobs (two quads each, in one draw) and their outline, which draws their triangles again.
    game.Spawn("children:\n  Guest:\n    ModelView: {model: test/Person}\n    places: [[0, 0, 0], [2, 0, 0]]\n");
    Render();
    const int people = 2 * Triangles("test/Person");
    EXPECT_EQ(renderer->Stats().drawCalls, 1 + 1 + 1 + 1);
    EXPECT_EQ(renderer->Stats().triangles, 5 * Triangles("test/Block") + 2 * people + 2 * 2 * 2);

    // A textured model draws its printed surface apart from the rest.
    game.Spawn("at: [-3, 0, 3]\nModelView: {model: test/Sign}\n");
    Render();
    EXPECT_EQ(renderer->Stats().drawCalls, 4 + 2);
}

TEST_F(RenderTest, OutlinesOnlyTheNearestPeopleOfACrowd) {
    Sandbox& game = Start(kFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(
        "children:\n  Guest: {ModelView: {model: test/Person}, at: [-4, 0, -4], repeat: {count: 20, step: [0.4, 0, "
        "0.4]}}\n");
    Render();
    const int person = Triangles("test/Person");
    const int blobs = 20 * 2 * 2;
    EXPECT_EQ(renderer->Stats().triangles, 20 * person + ModelPass::kMostOutlined * person + blobs);
}

TEST_F(RenderTest, DrawsAFigureOfPartObjectsWithOnePairOfBlobs) {
    Sandbox& game = Start(kFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(
        "at: [3, 0, 0]\nModelView: {model: test/Person, part: Body}\n"
        "children:\n  Head: {at: [0, 2.4, 0], ModelView: {model: test/Person, part: Head}}\n");
    const RgbaImage image = Render();
    // Each part is drawn and outlined on its own; the blobs go under the figure once.
    EXPECT_EQ(renderer->Stats().drawCalls, 2 + 2 + 1);
    EXPECT_EQ(renderer->Stats().triangles, 2 * Triangles("test/Person") + 2 * 2);
    // The head stands where its object is, not at the model's origin.
    const Color head = image.At(int((3 + 5) / 10.0f * 64), 32);
    EXPECT_GT(head.r + head.g + head.b, 2.4f);
    EXPECT_TRUE(Near(image.At(32, 32), Color{0.55f, 0.80f, 0.42f}, 0.02f));
}

TEST_F(RenderTest, LeavesOutWhatTheCameraCannotSee) {
    Sandbox& game = Start(kFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(
        "children:\n  Block:\n    ModelView: {model: test/Block}\n"
        "    places: [[0, 0, 0], [30, 0, 0], [0, 0, -30], [0, 50, 0], [5.4, 0, 0]]\n");
    Render();
    // The last one lies just outside the view, but its corner reaches in.
    EXPECT_EQ(renderer->Stats().instances, 2);
    EXPECT_EQ(renderer->Stats().culled, 3);
    EXPECT_EQ(renderer->Stats().triangles, 2 * Triangles("test/Block"));
    EXPECT_EQ(Service<RenderStats>().culled, 3) << "the game's stats read the same numbers";
}

}  // namespace
}  // namespace engine
