/*
 * Rectangles given by anchors, pivot, size and position are checked against boxes worked out by
 * hand. The first test spawns one screen layout at several screen shapes and writes each expected
 * box in terms of the canvas size, so the same six checks serve every row. The second moves one
 * card by object scale, by local position and by a tween in turn. Its steps build on each other,
 * so their order matters. Boxes are in canvas units with y growing upwards.
 */
#include "UiGame.h"
#include "engine/ui/Box.h"
#include "engine/ui/UiTweens.h"

using engine::Vec2;

namespace {

// A canvas with a bar across the top, a badge in the top right corner, a panel inset on all sides and a button
// centred low: the shapes the screens are made of.
constexpr const char* kScreen = R"(
Canvas: {{referenceSize: [540, 960], match: {match}}}
children:
  Bar: {{UiRect: {{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [0, 80]}}}}
  Badge: {{UiRect: {{anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], size: [100, 50], position: [-10, -10]}}}}
  Panel:
    UiRect: {{anchorMin: [0, 0], anchorMax: [1, 1], size: [-40, -200], position: [0, -20]}}
    children:
      Close: {{UiRect: {{anchorMin: [1, 1], anchorMax: [1, 1], size: [40, 40]}}}}
  Go: {{UiRect: {{anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], size: [352, 80], position: [0, 60]}}}}
)";

}  // namespace

TEST(Anchors, PlaceRectanglesOnPortraitAndSquarerScreens) {
    struct Case {
        const char* name;
        Vec2 screen;
        float match;
        // Matching by width scales by 540 and by height by 960: a 540 x 1200 screen matched by
        // height has scale 1200 / 960 = 1.25, so the canvas is 540 / 1.25 = 432 wide.
        Vec2 canvas;  // what the screen comes to in canvas units
    };
    const Case cases[] = {
        {"9:16", {540, 960}, 0, {540, 960}},
        {"9:16 doubled", {1080, 1920}, 0, {540, 960}},
        {"9:20 by width", {540, 1200}, 0, {540, 1200}},
        {"9:20 by height", {540, 1200}, 1, {432, 960}},
        {"3:4 by width", {720, 960}, 0, {540, 720}},
        {"3:4 by height", {720, 960}, 1, {720, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiGame game(c.screen);
        engine::Object& top = game.Spawn(fmt::format(fmt::runtime(kScreen), fmt::arg("match", c.match)));
        const Vec2 size = c.canvas;
        EXPECT_TRUE(game.Box(top, "") == std::pair(Vec2{0}, size));
        EXPECT_TRUE(game.Box(top, "Bar") == std::pair(Vec2{0, size.y - 80}, size));
        EXPECT_TRUE(game.Box(top, "Badge") == std::pair(size - Vec2{110, 60}, size - Vec2{10}));
        // The size of a stretched rectangle is added to its parent's: height - 200 about the
        // centre leaves 100 at each end, and the position of -20 makes that 80 below and 120
        // above.
        EXPECT_TRUE(game.Box(top, "Panel") == std::pair(Vec2{20, 80}, size - Vec2{20, 120}));
        EXPECT_TRUE(game.Box(top, "Panel/Close") == std::pair(size - Vec2{40, 140}, size - Vec2{0, 100}));
        const Vec2 goMin{(size.x - 352) / 2, 60};
        EXPECT_TRUE(game.Box(top, "Go") == std::pair(goMin, goMin + Vec2{352, 80}));
        const auto& canvas = *top.Get<engine::Canvas>();
        EXPECT_NEAR(canvas.ToScreen(size).x, c.screen.x, 1e-3f);
        EXPECT_NEAR(canvas.ToScreen(size).y, c.screen.y, 1e-3f);
    }
}

TEST(Anchors, ObjectScaleAndTweensMoveRectanglesAndWhatIsInThem) {
    UiGame game({1080, 1920});
    engine::Object& top = game.Spawn(R"(
Canvas: {}
children:
  Card:
    UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [100, 100], position: [100, 100]}
    children:
      Icon: {UiRect: {anchorMin: 1, anchorMax: 1, pivot: 1, size: [20, 20]}}
)");
    engine::Object& card = *top.Find("Card");
    card.SetLocalScale(2);
    // the card grows about its pivot, its lower left corner, and its child with it
    EXPECT_TRUE(game.Box(top, "Card") == std::pair(Vec2{100}, Vec2{300}));
    EXPECT_TRUE(game.Box(top, "Card/Icon") == std::pair(Vec2{260}, Vec2{300}));
    EXPECT_EQ(game.Rect(top, "Card/Icon").ScreenPosition(), Vec2{600}) << "twice the canvas units on this screen";

    card.SetLocalScale(1);
    // The local position is an offset on top of the anchored one: 100 + 10 = 110.
    card.SetLocalPosition({10, 0, 0});
    EXPECT_TRUE(game.Box(top, "Card") == std::pair(Vec2{110, 100}, Vec2{210, 200}));

    // The tween changes the anchored position alone, so the offset of 10 is still there at the end
    // and the card stops at 210, not 200. Running for 1 outlasts the tween's 0.5.
    engine::Tweens::MoveAnchored(game.Rect(top, "Card"), {200, 100}, 0.5f).SetEase(engine::Ease::Linear);
    game.Run(1);
    EXPECT_TRUE(game.Box(top, "Card") == std::pair(Vec2{210, 100}, Vec2{310, 200}));
}
