/*
 * Builds preview stages from addresses and checks what appears in the scene: a model framed by a
 * camera, a clip's figure posed at a time, or an interface template on a canvas. The fixture's
 * tests construct the stage inside the sandbox and then look the results up in the scene by type
 * or name. An address that can't be shown makes the constructor throw, while the render call used
 * by the last test returns false and fills in a reason.
 */
#include <fstream>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "preview/Preview.h"
#include "scenarios/OffscreenGl.h"
#include "support/Sandbox.h"

namespace {

// Lift raises Arm from 0 to 4 over 2 seconds, so its height is twice the time. Wave moves a Hand,
// which Mover lacks, for the failure case.
const Sandbox::Files kAssets = {
    {"models/look/Crate.yaml", R"(
parts:
  Crate:
    - {type: Box, size: [2, 1, 4], colour: "#C08040"}
)"},
    {"templates/look/Mover.yaml", R"(
children:
  Arm: {ModelView: {model: look/Crate}}
)"},
    {"clips/look/Lift.yaml", R"(
length: 2
tracks:
  Arm:
    position:
      0: [0, 0, 0]
      2: [0, 4, 0]
)"},
    {"clips/look/Wave.yaml", R"(
length: 1
tracks:
  Hand: {position: {0: [0, 0, 0], 1: [0, 1, 0]}}
)"},
    {"templates/look/Badge.yaml", "UiRect: {size: [120, 60]}\nImage: {}\n"},
};

class PreviewTest : public testing::Test {
protected:
    Sandbox sandbox{kAssets};
};

TEST_F(PreviewTest, FramesAModelWhollyInThePicture) {
    for (const float turn : {0.0f, 90.0f, 200.0f}) {
        const preview::PreviewStage stage({.address = "look/Crate", .turn = turn});
        const engine::Ref<engine::Camera> camera = engine::Scenes::Find<engine::Camera>();
        ASSERT_TRUE(camera);
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the corner number picks one side: bit 0 x, bit 1 y, bit 2 z. Corner 5 is
            // (1, 0, 2). The box stands on the ground, so y runs from 0 to 1.
            const engine::Vec3 local{corner & 1 ? 1 : -1, corner & 2 ? 1 : 0, corner & 4 ? 2 : -2};
            const engine::Vec3 seen = camera->WorldToViewport(engine::FromEuler({0, turn, 0}) * local);
            EXPECT_GT(seen.x, 0) << turn;
            EXPECT_LT(seen.x, 1) << turn;
            EXPECT_GT(seen.y, 0) << turn;
            EXPECT_LT(seen.y, 1) << turn;
            EXPECT_GT(seen.z, camera->near) << turn;
            EXPECT_LT(seen.z, camera->far) << turn;
        }
        // Empties the scene before the next turn, so that the lookup by type can't find this
        // turn's camera.
        for (engine::Object* top : engine::Scenes::TopObjects()) top->Destroy();
        sandbox.RunFrames();
    }
}

TEST_F(PreviewTest, PosesAClipsFigureAtTheTimeAsked) {
    preview::PreviewStage stage({.address = "look/Lift", .figure = "look/Mover", .time = 0.5f});
    const engine::Ref<engine::Object> arm = engine::Scenes::FindObject("Arm");
    ASSERT_TRUE(arm);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 1);
    stage.Pose(1.5);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 3);
    const engine::Vec3 seen = engine::Scenes::Find<engine::Camera>()->WorldToViewport(arm->Position());
    // Viewport height 0.5 is the middle of the picture, so the arm may sit between 0.3 and 0.7.
    EXPECT_NEAR(seen.y, 0.5f, 0.2f) << "the camera follows the pose";
}

TEST_F(PreviewTest, LaysAnInterfaceTemplateOnACanvas) {
    const preview::PreviewStage stage({.address = "look/Badge"});
    const engine::Ref<engine::Object> badge = engine::Scenes::FindObject("Screen");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->Get<engine::Canvas>());
    EXPECT_EQ(badge->Children().size(), 1u);
    EXPECT_FALSE(engine::Scenes::Find<engine::Camera>());
}

TEST_F(PreviewTest, SaysWhyItCannotShowAnAddress) {
    const struct {
        preview::Request request;
        std::string why;
    } cases[] = {
        {{.address = "look/Nothing"}, "look/Nothing is no model, clip or template"},
        {{.address = "look/Lift"}, "look/Lift is a clip: name its --figure"},
        {{.address = "look/Lift", .figure = "look/Nobody"}, "no template look/Nobody for the figure"},
        {{.address = "look/Wave", .figure = "look/Mover"}, "the figure has no part Hand"},
    };
    for (const auto& [request, why] : cases) {
        try {
            preview::PreviewStage stage(request);
            ADD_FAILURE() << request.address << " showed";
        } catch (const std::runtime_error& error) {
            // The expected text is a std::string, so this compares characters, not pointers.
            EXPECT_EQ(error.what(), why) << request.address;
        }
    }
}

TEST(PreviewPicture, WritesAPng) {
    if (!CanDrawOffscreen()) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
    TempFolder assets;
    for (const auto& [path, text] : kAssets) assets.Write(path, text);
    const std::filesystem::path file = assets.Path() / "crate.png";
    std::string why;
    ASSERT_TRUE(preview::Render({.address = "look/Crate", .turn = 30}, file, why, {assets.Path()})) << why;
    std::ifstream png(file, std::ios::binary);
    // Starts as eight zero bytes, so a missing or shorter file leaves a mismatch.
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    EXPECT_FALSE(preview::Render({.address = "look/Nothing"}, file, why, {assets.Path()}));
    EXPECT_EQ(why, "look/Nothing is no model, clip or template");
}

}  // namespace
