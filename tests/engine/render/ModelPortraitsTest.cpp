#include "RenderFixture.h"
#include "engine/render/Lighting.h"
#include "engine/ui/ModelSprites.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

// A blue box, taller than wide, standing on its foot, beside a world with nothing in it.
const Sandbox::Files kFiles = {
    {"models/test/Tower.yaml",
     "parts:\n  Tower:\n    - {type: Box, at: [0, 1, 0], size: [1, 2, 1], bevel: 0, colour: \"#4F63C9\"}\n"},
};

Color TexelAt(const UiTexture& texture, int x, int y) {
    const std::uint8_t* texel = &texture.pixels[(std::size_t(y) * texture.width + std::size_t(x)) * 4];
    return {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f};
}

TEST_F(RenderTest, DrawsACardsModelOnceOnAClearGroundAndLeavesTheWorldAlone) {
    Start(kFiles);
    ModelSprites& sprites = Service<ModelSprites>();
    EXPECT_EQ(sprites.Find("test/Tower", {40, 60}), nullptr);
    const RgbaImage world = Render();
    EXPECT_EQ(sprites.Painted(), 1);
    const Sprite* card = sprites.Find("test/Tower", {40, 60});
    ASSERT_NE(card, nullptr);
    const UiTexture& texture = *card->texture;
    ASSERT_EQ(texture.pixels.size(), std::size_t(texture.width) * texture.height * 4);

    // The model fills the middle, in its own blue lit by the sun; the corners stay clear for the card below.
    const Color middle = TexelAt(texture, texture.width / 2, texture.height / 2);
    EXPECT_EQ(middle.a, 1.0f);
    EXPECT_GT(middle.b, middle.r + 0.2f);
    EXPECT_EQ(TexelAt(texture, 0, 0).a, 0.0f);
    EXPECT_EQ(TexelAt(texture, texture.width - 1, texture.height - 1).a, 0.0f);
    // It is framed: some column near either edge of the picture, and some row near its top and foot, shows it.
    int left = texture.width, right = -1, top = texture.height, bottom = -1;
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            if (TexelAt(texture, x, y).a < 0.5f) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_LT(top, texture.height / 8);
    EXPECT_GT(bottom, texture.height * 7 / 8);
    EXPECT_GT(right - left, texture.width / 3);

    // The world's own picture is drawn as before: no camera, so the background alone.
    EXPECT_TRUE(Near(world.At(0, 0), LightSettings{}.background, 0.01f));
    Render();
    EXPECT_EQ(sprites.Painted(), 1);
}

TEST_F(RenderTest, ACardModelThatCannotBeReadIsReportedOnceAndLeavesTheSprite) {
    Start(kFiles);
    ExpectError("test/Missing");
    ModelSprites& sprites = Service<ModelSprites>();
    sprites.Find("test/Missing", {40, 60});
    Render();
    Render();
    EXPECT_EQ(sprites.Find("test/Missing", {40, 60}), nullptr);
    EXPECT_EQ(sprites.Painted(), 0);
}

TEST_F(RenderTest, APictureReadBackShowsACardsModelTheFirstTimeTheCardIsInView) {
    Sandbox& game = Start(kFiles);
    UiRenderer interface;
    renderer->SetOverlay([&](Vec2 size) { interface.Draw(size); });
    // A card filling the screen, whose sprite is a plain white square until its model stands in for it.
    game.Spawn(
        "Canvas: {referenceSize: [64, 64]}\nchildren:\n  Card:\n    UiRect: {size: [64, 64]}\n"
        "    Image: {models: [{model: test/Tower}]}\n");
    const RgbaImage picture = Render();
    EXPECT_EQ(Service<ModelSprites>().Painted(), 1);
    EXPECT_TRUE(Near(picture.At(0, 0), LightSettings{}.background, 0.01f)) << "the clear ground shows the world";
    const Color middle = picture.At(32, 32);
    EXPECT_GT(middle.b, middle.r + 0.2f) << "the blue model shows in the middle";
}

}  // namespace
}  // namespace engine
