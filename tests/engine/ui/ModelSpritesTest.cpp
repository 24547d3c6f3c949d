#include "UiGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModelSprites.h"
#include "engine/ui/UiMesh.h"

using engine::ModelSprites;
using engine::Service;
using engine::Vec2;

namespace {

/// Counts what it is asked to draw, and fills every texture with one colour, or fails for `refused`.
struct CountingPainter {
    std::vector<std::string> drawn;
    std::string refused;

    ModelSprites::Painter Painter() {
        return [this](const std::string& model, engine::UiTexture& texture) {
            drawn.push_back(model);
            if (model == refused) return false;
            texture.pixels.assign(std::size_t(texture.width) * texture.height * 4, 200);
            return true;
        };
    }
};

/// The textures the interface draws this frame, in order; null for plain colour.
std::vector<const engine::UiTexture*> DrawnTextures() {
    engine::UiMesh mesh;
    Service<engine::UiSystem>().BuildMesh(mesh);
    std::vector<const engine::UiTexture*> textures;
    for (const engine::UiMesh::Batch& batch : mesh.Batches()) textures.push_back(batch.texture);
    return textures;
}

}  // namespace

TEST(ModelSprites, DrawsEachModelAtEachSizeOnceAndGivesUpOnAFailure) {
    UiGame game;
    ModelSprites& sprites = Service<ModelSprites>();
    CountingPainter painter;
    painter.refused = "props/Crate";
    // Nothing is drawn until the renderer paints; asking again, or at a size that rounds the same, asks nothing more.
    EXPECT_EQ(sprites.Find("props/Bed", {168, 126}), nullptr);
    EXPECT_EQ(sprites.Find("props/Bed", {168.3f, 125.8f}), nullptr);
    EXPECT_EQ(sprites.Find("props/Bed", {82, 62}), nullptr);
    EXPECT_EQ(sprites.Find("props/Crate", {82, 62}), nullptr);
    // Too small to be worth a picture, or no model at all.
    EXPECT_EQ(sprites.Find("props/Bed", {2, 62}), nullptr);
    EXPECT_EQ(sprites.Find("", {82, 62}), nullptr);
    sprites.PaintAsked(painter.Painter());
    EXPECT_THAT(painter.drawn, testing::ElementsAre("props/Bed", "props/Bed", "props/Crate"));
    EXPECT_EQ(sprites.Painted(), 2);

    const engine::Sprite* card = sprites.Find("props/Bed", {168, 126});
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->size, Vec2(168, 126));
    EXPECT_EQ(card->texture->width, 168 * ModelSprites::kPixelsPerUnit);
    EXPECT_EQ(card->texture->height, 126 * ModelSprites::kPixelsPerUnit);
    EXPECT_EQ(sprites.Find("props/Bed", {168, 126}), card);
    // A failed model stays without a picture and is not drawn again.
    EXPECT_EQ(sprites.Find("props/Crate", {82, 62}), nullptr);
    sprites.PaintAsked(painter.Painter());
    EXPECT_EQ(painter.drawn.size(), 3u);
}

TEST(ModelSprites, ACardShowsItsSpriteUntilItsModelIsDrawnAndScalingInDrawsNoMore) {
    UiGame game;
    engine::Object& top = game.Spawn(R"(
Canvas: {}
children:
  Card:
    UiRect: {size: [82, 62]}
    Image:
      sprite: upgrades/Room
      preserveAspect: true
      models:
        - {sprite: upgrades/Cleaner, model: people/staff/Cleaner}
        - {sprite: upgrades/Room, model: props/Bed}
)");
    game.RunFrames();
    engine::Image& card = *top.Find("Card")->Get<engine::Image>();
    const engine::UiTexture* sprite = engine::SpriteAsset("upgrades/Room").Get()->texture.get();
    // Without drawing, as in every game without a window, the card shows its sprite quietly.
    EXPECT_THAT(DrawnTextures(), testing::ElementsAre(sprite));

    CountingPainter painter;
    // A card that grows in asks for its model at its own size only.
    for (float scale : {0.2f, 0.6f, 1.0f}) {
        card.GetObject().SetLocalScale(engine::Vec3{scale});
        game.RunFrames();
        DrawnTextures();
    }
    Service<ModelSprites>().PaintAsked(painter.Painter());
    EXPECT_THAT(painter.drawn, testing::ElementsAre("props/Bed"));
    const engine::Sprite* bed = Service<ModelSprites>().Find("props/Bed", {82, 62});
    ASSERT_NE(bed, nullptr);
    EXPECT_THAT(DrawnTextures(), testing::ElementsAre(bed->texture.get()));

    // A sprite that no entry names shows as it is.
    card.SetSprite(engine::SpriteAsset("upgrades/Toilet"));
    EXPECT_THAT(DrawnTextures(), testing::ElementsAre(engine::SpriteAsset("upgrades/Toilet").Get()->texture.get()));
}
