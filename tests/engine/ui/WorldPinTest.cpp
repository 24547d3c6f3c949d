/*
 * Checks pins that keep a piece of interface over a point in the world: where it lands, how large
 * it is and when it is hidden. Each test spawns a camera, a target and a canvas, joins them with
 * SetTarget and SetCamera, and runs frames after every change before it reads the result. The
 * screen is 1080 x 1920, but boxes are in canvas pixels at half that scale, so the middle is at
 * 270, 480.
 */
#include "UiGame.h"
#include "engine/camera/Camera.h"
#include "engine/ui/WorldPin.h"

using engine::Vec2;

TEST(WorldPin, StaysOverItsPointAtItsOwnSizeAndHidesBehindTheCamera) {
    UiGame game({1080, 1920});
    auto& camera = *game.Spawn("Camera: {fieldOfView: 60}").Get<engine::Camera>();
    engine::Object& guest = game.Spawn("at: [0, -1, 10]");
    engine::Object& top = game.Spawn(R"(
Canvas: {}
children:
  Bubble: {UiRect: {size: [56, 42]}, WorldPin: {offset: [0, 1, 0]}, Image: {}, Button: {}}
)");
    engine::Object& bubble = *top.Find("Bubble");
    auto& pin = *bubble.Get<engine::WorldPin>();
    pin.SetTarget(&guest);
    pin.SetCamera(&camera);
    game.RunFrames();
    // The offset of 1 lifts the guest's point from y -1 to 0, onto the camera's axis, so the box
    // is centred: 28 to each side and 21 up and down.
    EXPECT_TRUE(game.Box(top, "Bubble") == std::pair(Vec2{270 - 28, 480 - 21}, Vec2{270 + 28, 480 + 21}));

    // twice as far, the same size
    guest.SetLocalPosition({0, -1, 20});
    game.RunFrames();
    EXPECT_EQ(game.Box(top, "Bubble").Size(), (Vec2{56, 42}));

    auto& system = engine::Service<engine::UiSystem>();
    // Takes screen pixels, unlike Box: 540, 960 is the same middle.
    EXPECT_NE(system.TopmostAt({540, 960}), nullptr);
    guest.SetLocalPosition({0, -1, -10});
    game.RunFrames();
    EXPECT_TRUE(pin.IsBehind());
    // A hidden pin must neither catch a press nor be drawn.
    EXPECT_EQ(system.TopmostAt({540, 960}), nullptr);
    EXPECT_TRUE(system.DrawOrder().empty());

    // in front again but shrunk to nothing, as a pad waiting for its gate
    guest.SetLocalPosition({0, -1, 10});
    guest.SetLocalScale(engine::Vec3{0});
    game.RunFrames();
    // A target of no size counts as behind too, though it stands in front of the camera.
    EXPECT_TRUE(pin.IsBehind());
    EXPECT_TRUE(system.DrawOrder().empty());
    guest.SetLocalScale(engine::Vec3{0.2f});
    game.RunFrames();
    EXPECT_FALSE(pin.IsBehind());
}

TEST(WorldPin, PrintedOnTheWorldGrowsAndShrinksWithIt) {
    UiGame game({1080, 1920});
    auto& camera = *game.Spawn("Camera: {fieldOfView: 60}").Get<engine::Camera>();
    engine::Object& pad = game.Spawn("at: [0, 0, 10]");
    // at 10 units a unit spans 480 / tan(30) / 10 canvas pixels: there the price shows at its own size
    engine::Object& top = game.Spawn(R"(
Canvas: {}
children:
  Price: {UiRect: {size: [80, 24]}, WorldPin: {unitPixels: 83.138}, Image: {}}
)");
    auto& pin = *top.Find("Price")->Get<engine::WorldPin>();
    pin.SetTarget(&pad);
    pin.SetCamera(&camera);
    game.RunFrames();
    EXPECT_NEAR(game.Box(top, "Price").Size().x, 80, 0.1);
    EXPECT_NEAR(game.Box(top, "Price").Size().y, 24, 0.1);

    pad.SetLocalPosition({0, 0, 20});
    game.RunFrames();
    // At 20 units a unit spans 41.569 canvas pixels, half of unitPixels, so 80 becomes 40.
    EXPECT_NEAR(game.Box(top, "Price").Size().x, 40, 0.1) << "half the size twice as far";
    EXPECT_TRUE(game.Box(top, "Price").Contains({270, 480}));
}

TEST(WorldPin, HidesWhileItsCanvasSortsBelowTheHiddenOrder) {
    UiGame game({1080, 1920});
    auto& camera = *game.Spawn("Camera: {fieldOfView: 60}").Get<engine::Camera>();
    engine::Object& spot = game.Spawn("at: [0, 0, 10]");
    // Both pins share the target and the camera, so only the sort order of their canvases can make
    // a difference.
    const auto pinOn = [&](int sortOrder) -> engine::WorldPin& {
        engine::Object& top = game.Spawn(fmt::format(
            "{{Canvas: {{sortOrder: {}}}, children: {{Pin: {{UiRect: {{size: 20}}, WorldPin: {{}}, Image: {{}}}}}}}}",
            sortOrder));
        auto& pin = *top.Find("Pin")->Get<engine::WorldPin>();
        pin.SetTarget(&spot);
        pin.SetCamera(&camera);
        return pin;
    };
    engine::WorldPin& marker = pinOn(0);
    engine::WorldPin& popupPin = pinOn(20);
    auto& system = engine::Service<engine::UiSystem>();
    // The limit itself is not hidden: 0 is below 20, 20 is not.
    system.HidePinsBelow(20);
    game.RunFrames();
    EXPECT_TRUE(marker.IsBehind());
    EXPECT_FALSE(popupPin.IsBehind()) << "a pin on the popups' own canvas stays";
    // No value lifts the limit, and the marker returns with the next frames.
    system.HidePinsBelow(std::nullopt);
    game.RunFrames();
    EXPECT_FALSE(marker.IsBehind());
}
