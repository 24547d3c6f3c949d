/*
 * The plate button is instantiated from its template and checked from its layout and label through
 * its sprite to the click and the number of batches.
 */
#include "UiGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMesh.h"

using engine::Vec2;

TEST(PlateButton, BuildsFromItsTemplateAndClicks) {
    UiGame game;
    engine::Object& demo = engine::Template("ui/PlateDemo").Instantiate();
    game.RunFrames();
    const engine::Box go = game.Box(demo, "Go");
    // The button is 352 wide and centred on the 540 wide canvas, so it runs from 94 to 446.
    EXPECT_TRUE(go == std::pair(Vec2{270 - 176, 120}, Vec2{270 + 176, 200}));
    auto& label = *demo.Find("Go/Label")->Get<engine::Label>();
    EXPECT_EQ(label.Text(), "Check in");
    EXPECT_TRUE(label.Lines().fits);
    EXPECT_EQ(label.Lines().size, 40);

    // the sprite is read, rasterised at twice its size, and cut in nine
    const engine::Sprite* plate = demo.Find("Go")->Get<engine::Image>()->GetSprite().Get();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->size, (Vec2{96, 72}));
    EXPECT_EQ(plate->texture->width, 192);

    int clicks = 0;
    auto& button = *demo.Find("Go")->Get<engine::Button>();
    button.OnClick.Add(&button, [&] { ++clicks; });
    // The centre of the plate is under the label, so this tap reaches the button only if the label
    // does not take it.
    game.Tap(go.Center());
    EXPECT_EQ(clicks, 1) << "the label lets the press through to its plate";

    engine::UiMesh mesh;
    engine::Service<engine::UiSystem>().BuildMesh(mesh);
    EXPECT_LE(mesh.Batches().size(), 6u);
}
