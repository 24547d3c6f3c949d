/*
 * Draws small scenes offscreen and reads single pixels back to check shading, baked shadows,
 * texture swaps, blending, the overlay and the effects drawn over the world. Typically a test
 * starts the sandbox with its files, spawns the top camera and some objects, and calls Render,
 * which runs one game frame before it draws. AtUnits then turns a place in the world into a pixel,
 * and Near compares its colour within a tolerance. Sandbox and renderer keep their state between
 * renders, so several tests change one thing and render again.
 */
#include <SDL_image.h>

#include "RenderFixture.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RoomLights.h"
#include "engine/render/ShadowBakes.h"
#include "engine/render/SharedTextures.h"
#include "engine/render/TextureSwap.h"
#include "engine/render/gl/Gl.h"

namespace engine {
namespace {

// A pale floor 8 units wide, and a blue block 2 x 2 x 1 on it at the centre.
const Sandbox::Files kRoomFiles = {
    {"models/test/Floor.yaml",
     "parts:\n  Floor:\n    - {type: Box, size: [8, 0.1, 8], bevel: 0, colour: \"#FBE6C8\"}\n"},
    {"models/test/Block.yaml", "parts:\n  Block:\n    - {type: Box, size: [2, 1, 2], bevel: 0, colour: \"#4F63C9\"}\n"},
};
constexpr std::string_view kRoom =
    "children:\n"
    "  Floor: {ModelView: {model: test/Floor}}\n"
    "  Block: {ModelView: {model: test/Block}}\n";

// Takes 0xRRGGBB and answers an opaque colour: 0x4F63C9 gives 79, 99 and 201 over 255, about
// (0.31, 0.39, 0.79).
Color Hex(unsigned rgb) { return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1}; }

/// Pixels of a 64 x 64 picture of the 10 x 10 units round the origin, seen from above: x grows to the right, and z
/// towards the top of the picture.
Color AtUnits(const RgbaImage& image, float x, float z) {
    // In a 64 pixel picture x = 1.4 gives 6.4 / 10 * 64 = 40.96, so column 40, and z = 1.3 gives
    // 23.68, so row 23. Both coordinates must stay inside the view: x = 5 would already give
    // column 64, one past the last.
    const int column = int((x + 5) / 10 * float(image.width));
    const int row = int((5 - z) / 10 * float(image.height));
    return image.At(column, row);
}

TEST_F(RenderTest, ShowsSunlitTopsInTheirOwnColourAndShadowsAwayFromTheSun) {
    Sandbox& game = Start(kRoomFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(std::string(kRoom));
    const RgbaImage image = Render();
    ASSERT_EQ(image.width, 64);

    EXPECT_TRUE(Near(AtUnits(image, 0, 0), Hex(0x4F63C9), 0.08f)) << "the top of the block";
    const Color openFloor = AtUnits(image, -3, -3);
    EXPECT_TRUE(Near(openFloor, Hex(0xFBE6C8), 0.08f)) << "the floor far from the block";
    // The sun stands to the left and behind, so the block's shadow falls to its right and towards the viewer's top.
    const Color shaded = AtUnits(image, 1.4f, 1.3f);
    // The block ends at 1 on both axes, so (1.4, 1.3) is floor just beyond its corner, not the
    // block's own side.
    EXPECT_LT(Brightness(shaded), Brightness(openFloor) - 0.08f) << "the floor in the block's shadow";
    // The floor reaches only 4 units from the centre, so nothing is drawn at 4.8.
    EXPECT_TRUE(Near(AtUnits(image, -4.8f, 4.8f), Color{0.55f, 0.80f, 0.42f}, 0.02f)) << "the background";
}

TEST_F(RenderTest, LightsAThinThingOnATableAsAModelAndOnTheFloorAsFloor) {
    Sandbox& game = Start({
        {"models/test/Table.yaml",
         "parts:\n  Table:\n    - {type: Box, size: [4, 1, 4], bevel: 0, colour: \"#D98A4E\"}\n"},
        {"models/test/Mat.yaml",
         "parts:\n  Mat:\n    - {type: Box, size: [1.5, 0.1, 1.5], bevel: 0, colour: \"#FFC233\"}\n"},
    });
    game.Spawn(std::string(kTopCamera));
    // The table is 1 high and the first mat stands at height 1, on its top. The second mat is the
    // same model at height 0, so only the place differs between the two checks.
    game.Spawn("at: [-2.5, 0, 0]\nModelView: {model: test/Table}\n");
    game.Spawn("at: [-2.5, 1, 0]\nModelView: {model: test/Mat}\n");
    game.Spawn("at: [2.5, 0, -2.5]\nModelView: {model: test/Mat}\n");
    const RgbaImage image = Render();
    EXPECT_TRUE(Near(AtUnits(image, -2.5f, 0), Hex(0xFFC233), 0.1f)) << "on the table, in the sun";
    EXPECT_TRUE(Near(AtUnits(image, 2.5f, -2.5f), Hex(0xFFC233), 0.1f)) << "on the floor, in the sun";
}

TEST_F(RenderTest, DarkensARoomWhoseLightsAreOut) {
    Sandbox& game = Start(kRoomFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(std::string(kRoom));
    Object& room = game.Spawn("at: [-3, 0, -3]\nRoomLights: {size: [2, 2], lit: true}\n");
    // Pixel (12, 52) lies near (-3, -3) in units: 12 / 6.4 - 5 is about -3.1, and so is 5 - 52 /
    // 6.4. That is inside the room and on open floor, away from the block and its shadow.
    const Color lit = Render().At(12, 52);
    room.Get<RoomLights>()->lit = false;
    const Color dark = Render().At(12, 52);
    EXPECT_LT(Brightness(dark), Brightness(lit) * 0.7f);
    EXPECT_GT(dark.b, dark.r) << "night is blue";
    // Column 40 is about x = 1.3, still on the floor but well to the right of the room, so
    // switching its lights off must not reach here.
    EXPECT_TRUE(Near(Render().At(40, 52), Hex(0xFBE6C8), 0.08f)) << "outside the room";
}

TEST_F(RenderTest, KeepsTheBakedShadowUntilItsPatchIsBakedAgain) {
    Sandbox& game = Start(kRoomFiles);
    game.Spawn(std::string(kTopCamera));
    Object& room = game.Spawn(std::string(kRoom));
    // Rendered while the block still stands, so that its shadow is in the bake before the block
    // goes.
    const float shaded = Brightness(AtUnits(Render(), 1.4f, 1.3f));
    room.Find("Block")->Destroy();
    EXPECT_NEAR(Brightness(AtUnits(Render(), 1.4f, 1.3f)), shaded, 0.01f)
        << "the shadow is baked, not drawn each frame";
    // The bounds are those of the block that is gone. The pixel checked next lies outside them, so
    // baking the patch again has to reach as far as the shadow fell.
    Service<ShadowBakes>().Patch(Bounds{{-1, 0, -1}, {1, 1, 1}});
    const Color cleared = AtUnits(Render(), 1.4f, 1.3f);
    EXPECT_TRUE(Near(cleared, Hex(0xFBE6C8), 0.08f));
}

TEST_F(RenderTest, SwapsAPictureOnOneCopyOfAModel) {
    // One flat colour over the whole picture, so a sample anywhere on the sign tells which picture
    // it shows.
    auto square = [](std::string_view fill) {
        return fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\" width=\"4\" height=\"4\">"
            "<rect width=\"4\" height=\"4\" fill=\"{}\"/></svg>",
            fill);
    };
    Sandbox& game = Start({
        {"textures/test/Green.svg", square("#4FD35F")},
        {"textures/test/Violet.svg", square("#8F86E0")},
        {"models/test/Sign.yaml",
         "parts:\n  Sign:\n    - {type: Box, size: [3, 0.1, 3], bevel: 0, material: {texture: test/Green}}\n"},
    });
    game.Spawn(std::string(kTopCamera));
    // The signs are 3 wide and stand 5 apart, covering -4 to -1 and 1 to 4, so neither sample can
    // hit the wrong one.
    game.Spawn("at: [-2.5, 0, 0]\nModelView: {model: test/Sign}\n");
    Object& swapped = game.Spawn(
        "at: [2.5, 0, 0]\nModelView: {model: test/Sign}\nTextureSwap: {from: test/Green, to: test/Violet}\n");
    RgbaImage image = Render();
    EXPECT_TRUE(Near(AtUnits(image, -2.5f, 0), Hex(0x4FD35F), 0.08f));
    EXPECT_TRUE(Near(AtUnits(image, 2.5f, 0), Hex(0x8F86E0), 0.08f));

    // Swapping the picture for itself brings the model's own look back. The component is changed
    // after it has been drawn once, so the new value must be picked up by the next frame.
    swapped.Get<TextureSwap>()->to = Asset<Picture>("test/Green");
    EXPECT_TRUE(Near(AtUnits(Render(), 2.5f, 0), Hex(0x4FD35F), 0.08f));
}

TEST_F(RenderTest, ASharedPictureReprintsEveryCopyButAnObjectsOwnSwap) {
    auto square = [](std::string_view fill) {
        return fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\" width=\"4\" height=\"4\">"
            "<rect width=\"4\" height=\"4\" fill=\"{}\"/></svg>",
            fill);
    };
    Sandbox& game = Start({
        {"textures/test/Green.svg", square("#4FD35F")},
        {"textures/test/Violet.svg", square("#8F86E0")},
        {"textures/test/Coral.svg", square("#FF7F6E")},
        {"models/test/Sign.yaml",
         "parts:\n  Sign:\n    - {type: Box, size: [3, 0.1, 3], bevel: 0, material: {texture: test/Green}}\n"},
    });
    game.Spawn(std::string(kTopCamera));
    game.Spawn("at: [-2.5, 0, 0]\nModelView: {model: test/Sign}\n");
    game.Spawn("at: [2.5, 0, 0]\nModelView: {model: test/Sign}\nTextureSwap: {from: test/Green, to: test/Coral}\n");
    // Replaces the picture by name for every model that uses it, including signs that were spawned
    // earlier.
    Service<SharedTextures>().Set("test/Green", Asset<Picture>("test/Violet"));
    RgbaImage image = Render();
    EXPECT_TRUE(Near(AtUnits(image, -2.5f, 0), Hex(0x8F86E0), 0.08f));
    // This copy names the same picture in its own swap, and that takes precedence over the shared
    // one.
    EXPECT_TRUE(Near(AtUnits(image, 2.5f, 0), Hex(0xFF7F6E), 0.08f));

    // Mapping the name to its own picture undoes the replacement.
    Service<SharedTextures>().Set("test/Green", Asset<Picture>("test/Green"));
    EXPECT_TRUE(Near(AtUnits(Render(), -2.5f, 0), Hex(0x4FD35F), 0.08f));
}

TEST_F(RenderTest, BlendsSeeThroughModelsFromBackToFront) {
    Sandbox& game = Start({
        {"models/test/RedGlass.yaml",
         "parts:\n  Glass:\n    - {type: Box, size: [4, 0.1, 4], colour: \"#FF000080\"}\n"},
        {"models/test/BlueGlass.yaml",
         "parts:\n  Glass:\n    - {type: Box, size: [4, 0.1, 4], colour: \"#0000FF80\"}\n"},
    });
    game.Spawn(std::string(kTopCamera));
    // The nearer pane is found first, so that drawing in the order found would put it underneath.
    game.Spawn("at: [0, 2, 0]\nModelView: {model: test/BlueGlass}\n");
    game.Spawn("at: [0, 1, 0]\nModelView: {model: test/RedGlass}\n");
    // Both panes have alpha 0x80, about a half. Leaving lighting aside, red and then blue over the
    // background gives about 0.39 red and 0.61 blue; the other order gives about 0.64 red and 0.35
    // blue. The 0.1 margin below therefore tells the two orders apart.
    const Color seen = AtUnits(Render(), 0, 0);
    EXPECT_GT(seen.b, seen.r + 0.1f) << "the blue pane lies on top";
    EXPECT_GT(seen.r, 0.15f) << "the red one shows through";
}

TEST_F(RenderTest, DrawsOnlyTheBackgroundWithoutACamera) {
    Sandbox& game = Start(kRoomFiles);
    game.Spawn(std::string(kRoom));
    const RgbaImage image = Render(16);
    EXPECT_TRUE(Near(image.At(8, 8), Color{0.55f, 0.80f, 0.42f}, 0.01f));
    // The background is not counted as a draw, so the models really were left out and not just
    // drawn out of sight.
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
}

TEST_F(RenderTest, PresentsTheFrameInTheWindowsFramebuffer) {
    Sandbox& game = Start(kRoomFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(std::string(kRoom));
    // DrawFrame is called directly here, without the Render helper, so the game frame has to be
    // run by hand.
    game.RunFrames(1);
    // Each call to glGetError hands back and clears one recorded error. Emptying them first makes
    // the check below speak for DrawFrame alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    renderer->DrawFrame({64, 64});
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // The offscreen context's own surface is small: it shows the bottom left corner, which is background.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::uint8_t pixel[4] = {};
    // OpenGL counts rows from the bottom, so (2, 2) is near the bottom left corner.
    glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_TRUE(
        Near(Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f}, Color{0.55f, 0.80f, 0.42f}, 0.02f));
}

TEST_F(RenderTest, DrawsTheInterfaceOverTheResolvedPicture) {
    Sandbox& game = Start(kRoomFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(std::string(kRoom));
    Vec2 overlaySize{0};
    // The callback writes to a local of this test, while the renderer lives on until TearDown.
    // Nothing may draw with this overlay once the body has ended.
    renderer->SetOverlay([&overlaySize](Vec2 size) {
        overlaySize = size;
        GLint samples = -1;
        // Starts from -1, so a query that writes nothing fails the check too. Zero means that the
        // bound framebuffer has a single sample for each pixel.
        glGetIntegerv(GL_SAMPLES, &samples);
        EXPECT_EQ(samples, 0) << "the interface is drawn after the resolve";
        glEnable(GL_SCISSOR_TEST);
        // A clear ignores the viewport but keeps to the scissor box, so only these 8 x 8 pixels
        // turn magenta.
        glScissor(0, 0, 8, 8);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The scissor test stays on in the context until it is switched off, and would clip later
        // clears and copies.
        glDisable(GL_SCISSOR_TEST);
    });
    const RgbaImage image = Render();
    EXPECT_EQ(overlaySize, Vec2(64, 64));
    // Image rows count from the top, so row 61 of 64 is row 2 from the bottom, inside the cleared
    // square.
    EXPECT_TRUE(Near(image.At(2, 61), Color{1, 0, 1}, 0.01f)) << "the bottom left corner";
    EXPECT_TRUE(Near(AtUnits(image, 0, 0), Hex(0x4F63C9), 0.08f)) << "the world under it";
}

TEST_F(RenderTest, WritesTheFrameAsPng) {
    Sandbox& game = Start(kRoomFiles);
    game.Spawn(std::string(kTopCamera));
    game.Spawn(std::string(kRoom));
    game.RunFrames(1);
    const std::filesystem::path file = game.DataFolder() / "frame.png";
    // Unequal sides, so that a mix-up of width and height would show in the file read back.
    ASSERT_TRUE(renderer->SaveScreenshot(file, {40, 30}));
    SDL_Surface* read = IMG_Load(file.string().c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 40);
    EXPECT_EQ(read->h, 30);
    SDL_FreeSurface(read);

    // The expected message is announced before the call that raises it. A side of zero must be
    // refused with false.
    ExpectError("cannot draw a picture of 0 x 30");
    EXPECT_FALSE(renderer->SaveScreenshot(file, {0, 30}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RenderTest, DrawsSpritesParticlesAndGlowsOverTheWorld) {
    Sandbox& game = Start({{"textures/test/Navy.svg",
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\" "
                            "width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\" "
                            "fill=\"#37336E\"/></svg>"}});
    game.Spawn(std::string(kTopCamera));
    // A ring filled halfway round, clockwise from the top: its right half shows.
    game.Spawn("at: [2.5, 1, 2.5]\nWorldSprite: {picture: test/Navy, size: 3, fill: 0.5}\n");
    // Without speed or gravity, and with a long lifetime, the one particle is still at its
    // starting place when the picture is taken.
    game.Spawn(
        "at: [-2.5, 1, -2.5]\nParticleEmitter: {burst: 1, speed: 0, gravity: 0, lifetime: 100, size: 2, "
        "endColour: \"#FFFFFF\"}\n");
    game.Spawn("at: [-2.5, 1, 2.5]\nLightGlow: {size: 3, colour: \"#403020\"}\n");
    const RgbaImage image = Render();
    const Color background{0.55f, 0.80f, 0.42f};
    // This sample and the next lie 0.7 to either side of the ring's centre at 2.5, so they differ
    // only in which half they fall on.
    EXPECT_TRUE(Near(AtUnits(image, 3.2f, 2.5f), Color{0x37 / 255.0f, 0x33 / 255.0f, 0x6E / 255.0f}, 0.02f));
    EXPECT_TRUE(Near(AtUnits(image, 1.8f, 2.5f), background, 0.02f));
    EXPECT_TRUE(Near(AtUnits(image, -2.5f, -2.5f), Color{1, 1, 1}, 0.02f)) << "the particle";
    const Color glow = AtUnits(image, -2.5f, 2.5f);
    // 0.55 + 64 / 255 is about 0.80, below 1, so the sum is not cut off and can be compared.
    EXPECT_NEAR(glow.r, background.r + 0x40 / 255.0f, 0.03f) << "the glow adds its colour";
    // One draw each for the sprite, the particle and the glow; the scene has no models.
    EXPECT_EQ(renderer->Stats().drawCalls, 3);
    EXPECT_EQ(renderer->Stats().particles, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RenderTest, ScrollsAPictureAcrossItsSurface) {
    Sandbox& game = Start({
        {"textures/test/Halves.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 4\" width=\"8\" "
         "height=\"4\"><rect width=\"4\" height=\"4\" fill=\"#4FD35F\"/><rect x=\"4\" "
         "width=\"4\" height=\"4\" fill=\"#37336E\"/></svg>"},
        {"models/test/Belt.yaml",
         "parts:\n  Belt:\n    - {type: Box, size: [8, 0.1, 4], bevel: 0, "
         "material: {texture: test/Halves, uvScroll: [0.5, 0]}}\n"},
    });
    game.Spawn(std::string(kTopCamera));
    game.Spawn("ModelView: {model: test/Belt}\n");
    // x = -2 is the middle of the belt's left half, and green tells the two colours of the picture
    // apart: 0xD3 is about 0.83 and 0x33 is 0.20.
    const float before = AtUnits(Render(), -2, 0).g;
    game.Run(1);
    const float after = AtUnits(Render(), -2, 0).g;
    // The absolute difference lets either colour come first, so the direction of scrolling is not
    // checked.
    EXPECT_GT(std::abs(after - before), 0.3f) << "half the picture has moved past";
}

TEST_F(RenderTest, DrawsDebugLinesForTheirTime) {
    Sandbox& game = Start();
    game.Spawn(std::string(kTopCamera));
    // The ray runs from x = -4 to 4 along z = 0 and is given no time; the line after it runs along
    // x = 0 and lasts half a second. They cross at the origin, so each is sampled 2 units away
    // from there, where the other cannot be seen.
    Service<DebugLines>().Ray({-4, 1, 0}, {1, 0, 0}, 8, Color{1, 0, 1, 1});
    Service<DebugLines>().Add({0, 1, -4}, {0, 1, 4}, Color{1, 0, 1, 1}, 0.5f);
    // Thin lines are smoothed by the multisampling: they only lean towards their colour.
    auto magenta = [](const Color& seen) { return seen.g < 0.5f && seen.r > 0.7f; };
    RgbaImage image = Render();
    // Over the background's 0.55 red and 0.80 green, a line that covers 0.4 of the pixel gives
    // 0.73 red and 0.48 green, which just passes.
    EXPECT_TRUE(magenta(AtUnits(image, -2, 0)));
    EXPECT_TRUE(magenta(AtUnits(image, 0, 2)));
    // This runs another game frame, which uses up the ray but leaves the second line time to
    // spare.
    image = Render();
    EXPECT_FALSE(magenta(AtUnits(image, -2, 0))) << "a line for no time shows once";
    EXPECT_TRUE(magenta(AtUnits(image, 0, 2)));
}

}  // namespace
}  // namespace engine
