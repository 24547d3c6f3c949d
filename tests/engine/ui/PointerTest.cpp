/*
 * Taps, slides and drags are fed in at canvas points, and the events each object hears are
 * compared with strings. The Buttons fixture puts a PointerLog on each target and adds the name of
 * a clicked button to one string, so both order and absence can be checked. Logs keep growing
 * through a test while clicks is cleared by hand, so a later check of a log includes the earlier
 * taps. Points are in canvas units, which equal screen pixels at the size used here.
 */
#include "UiGame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using engine::Button;
using engine::CanvasGroup;
using engine::Vec2;

namespace {

/// A full-screen touch layer under two buttons that overlap in the middle, Right drawn over Left.
class Buttons : public UiGame {
public:
    Buttons() {
        top = &Spawn(R"(
Canvas: {}
children:
  Touch: {UiRect: {anchorMin: 0, anchorMax: 1, size: 0}, HitArea: {}}
  Left: {UiRect: {size: [200, 100], position: [-50, 0]}, Image: {}, Button: {}}
  Right: {UiRect: {size: [200, 100], position: [50, 0]}, Image: {}, Button: {}}
)");
        for (const char* name : {"Touch", "Left", "Right"}) logs[name] = &top->Find(name)->Add<PointerLog>();
        for (const char* name : {"Left", "Right"}) {
            Button& button = *top->Find(name)->Get<Button>();
            // The handler holds a pointer to this fixture, so the fixture must stay where it was
            // built.
            button.OnClick.Add(&button, [this, name] { clicks += name; });
        }
    }

    // Left covers x from 120 to 320 and Right from 220 to 420, both with y from 430 to 530. So 150
    // is on Left alone, 270 on both, 390 on Right alone, and y = 100 is below both.
    static constexpr Vec2 kLeftOnly{270 - 120, 480};
    static constexpr Vec2 kOverlap{270, 480};
    static constexpr Vec2 kRightOnly{270 + 120, 480};
    static constexpr Vec2 kEmpty{270, 100};

    engine::Object* top;
    std::map<std::string, PointerLog*> logs;
    std::string clicks;
};

}  // namespace

TEST(Pointer, TheTopmostTargetTakesThePressAndTheReleaseFollowsIt) {
    Buttons game;
    game.Tap(Buttons::kOverlap);
    EXPECT_EQ(game.clicks, "Right");
    EXPECT_EQ(game.logs["Right"]->events, "down up click ");
    EXPECT_EQ(game.logs["Left"]->events, "");
    EXPECT_EQ(game.logs["Touch"]->events, "");

    // pressed on Left, let go over Right: Left hears the release and no one clicks
    game.clicks.clear();
    game.Press(Buttons::kLeftOnly);
    game.MoveTo(Buttons::kRightOnly);
    game.Release(Buttons::kRightOnly);
    EXPECT_EQ(game.clicks, "");
    EXPECT_EQ(game.logs["Left"]->events, "down exit up ");
    // These are still the events of the first tap: Right hears nothing of a release that began on
    // Left.
    EXPECT_EQ(game.logs["Right"]->events, "down up click ");

    // the touch layer gets what the buttons leave, and keeps it when the finger slides onto a button
    game.Press(Buttons::kEmpty);
    game.MoveTo(Buttons::kLeftOnly);
    game.Release(Buttons::kLeftOnly);
    EXPECT_EQ(game.logs["Touch"]->events, "down exit up ");
    EXPECT_EQ(game.clicks, "");

    // a tap quicker than a frame still clicks
    engine::Input::InjectPress(engine::Input::kMouseFinger, Buttons::kRightOnly);
    engine::Input::InjectRelease(engine::Input::kMouseFinger, Buttons::kRightOnly);
    game.RunFrames(2);
    EXPECT_EQ(game.clicks, "Right");
}

TEST(Pointer, GroupsLetThePointerThroughOrTakeButtonsOutOfUse) {
    Buttons game;
    CanvasGroup& group = game.top->Find("Right")->Add<CanvasGroup>();
    // A group that does not block is passed over in the search for a target, so the press falls to
    // Left below.
    group.SetBlocksRaycasts(false);
    game.Tap(Buttons::kOverlap);
    EXPECT_EQ(game.clicks, "Left");

    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    game.clicks.clear();
    game.Tap(Buttons::kOverlap);
    EXPECT_EQ(game.clicks, "") << "a button out of use still catches the pointer, but does not click";
    // Left's only tap is the earlier one; the disabled Right shields it from this one.
    EXPECT_EQ(game.logs["Left"]->events, "down up click ");

    group.SetInteractable(true);
    // The group is usable again, so this time the button's own switch alone must stop the click.
    game.top->Find("Right")->Get<Button>()->SetInteractable(false);
    game.Tap(Buttons::kOverlap);
    EXPECT_EQ(game.clicks, "");

    game.top->Find("Right")->SetActive(false);
    game.Tap(Buttons::kOverlap);
    EXPECT_EQ(game.clicks, "Left");
}

TEST(Pointer, ButtonsShowTheirPressedAndDisabledLooks) {
    Buttons game;
    auto& button = *game.top->Find("Left")->Get<Button>();
    game.Press(Buttons::kLeftOnly);
    EXPECT_TRUE(button.IsPressed());
    game.MoveTo(Buttons::kEmpty);
    EXPECT_FALSE(button.IsPressed()) << "sliding off lets the button go";
    game.Release(Buttons::kEmpty);
    button.SetInteractable(false);
    game.Press(Buttons::kLeftOnly);
    EXPECT_FALSE(button.IsPressed());
    game.Release(Buttons::kLeftOnly);
}

TEST(Pointer, LaterCanvasesAndOverlaysLieOnTop) {
    UiGame game;
    const auto canvas = [&](const char* fields) {
        engine::Object& top = game.Spawn(fmt::format("Canvas: {{{}}}\nHitArea: {{}}", fields));
        return &top.Add<PointerLog>();
    };
    // The canvases are spawned from the topmost down, so spawn order cannot be what puts the
    // overlay first. It beats a sort order of 5, and once it is inactive, 5 beats -1.
    PointerLog* overlay = canvas("overlay: true");
    PointerLog* high = canvas("sortOrder: 5");
    PointerLog* low = canvas("sortOrder: -1");
    game.Tap({10, 10});
    EXPECT_EQ(overlay->events, "down up click ");
    overlay->GetObject().SetActive(false);
    game.Tap({10, 10});
    EXPECT_EQ(high->events, "down up click ");
    EXPECT_EQ(low->events, "");
}

TEST(Pointer, ADragTakesThePressFromAButtonInsideIt) {
    Buttons game;
    // This log sits on the root, above the buttons in the tree, and is the one that takes drags.
    PointerLog& list = game.top->Add<PointerLog>(true);
    game.top->Find("Touch")->SetActive(false);
    game.Press(Buttons::kLeftOnly);
    game.MoveTo(Buttons::kLeftOnly + Vec2{0, 4});
    EXPECT_EQ(list.events, "") << "a small wobble is still a tap";
    game.MoveTo(Buttons::kLeftOnly + Vec2{0, 40});
    game.MoveTo(Buttons::kLeftOnly + Vec2{0, 60});
    game.Release(Buttons::kLeftOnly + Vec2{0, 60});
    EXPECT_EQ(list.events, "begin drag end ");
    // The up comes when the drag begins at 40, with the finger still on the button at y = 520; the
    // exit follows at y = 540, past the edge at 530. The final release brings Left nothing, so no
    // click can arise.
    EXPECT_EQ(game.logs["Left"]->events, "down up exit ");
    EXPECT_EQ(game.clicks, "");
}
