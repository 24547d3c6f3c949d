/*
 * Checks the button components by tapping them through injected pointer input. The fixture spawns
 * a canvas, each test places its button on it from a short scene text, and a tap presses and
 * releases at the middle of the canvas. Tests then compare sprites, colours, scale and click
 * counts with what the state or the timing calls for.
 */
#include "UiFixture.h"
#include "core/ui/ButtonScaleBehaviour.h"
#include "core/ui/ButtonWithText.h"
#include "core/ui/MultiClickButton.h"
#include "core/ui/SwitchableButton.h"
#include "engine/input/Input.h"

namespace {

// Reads two hex digits each from positions 1, 3 and 5, after the leading #, and scales them to 0
// to 1: in #3C3488 red is 3C, or 60, giving 60 / 255, about 0.235. Alpha is always 1.
engine::Color Hex(std::string_view text) {
    const auto channel = [&](int at) {
        return static_cast<float>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)) / 255;
    };
    return {channel(1), channel(3), channel(5), 1};
}

class ButtonsTest : public testing::Test {
protected:
    ButtonsTest() {
        AddAllTypes(sandbox.Types());
        canvas = &sandbox.Spawn("Canvas: {referenceSize: [540, 960]}\n");
    }

    engine::Object& Make(const std::string& yaml) {
        engine::Object& made = sandbox.Spawn(yaml, canvas);
        sandbox.RunFrames();  // laid out, so that the pointer finds it
        return made;
    }

    /// Presses and releases over the middle of the screen, a frame each.
    void Tap() {
        engine::Input::InjectPress(engine::Input::kMouseFinger, kMiddle);
        // A frame between press and release lets the button see them as two separate events.
        sandbox.RunFrames();
        engine::Input::InjectRelease(engine::Input::kMouseFinger, kMiddle);
        sandbox.RunFrames();
    }

    // Half of the 540 x 960 reference size.
    static constexpr engine::Vec2 kMiddle{270, 480};
    Sandbox sandbox;
    engine::Object* canvas = nullptr;
};

constexpr std::string_view kTextButton = R"(
UiRect: {size: [200, 80]}
Image: {sprite: ui/ButtonGreen}
Button: {image: .}
ButtonWithText:
  image: .
  button: .
  activeStateSprite: ui/ButtonGreen
  deactiveStateSprite: ui/ButtonInset
  text: Text
  shadowText: Shadow
  activeShadowColor: "#1F7A36"
  inactiveShadowColor: "#3C3488"
children:
  Shadow: {UiRect: {}, Label: {text: Go}, LocalizedText: {}}
  Text: {UiRect: {}, Label: {text: Go}, LocalizedText: {}}
)";

TEST_F(ButtonsTest, AStateChangesTheLookOnceAndNoneLeavesTheLastLook) {
    auto& button = *Make(std::string(kTextButton)).Get<ButtonWithText>();
    auto& image = *button.GetObject().Get<engine::Image>();
    auto& shadow = *button.GetObject().Find("Shadow")->Get<engine::Label>();
    int clicks = 0;
    button.onClick.Add(&button, [&](SimpleButton&) { ++clicks; });

    button.SetState(SimpleButton::ButtonState::Inactive);
    EXPECT_EQ(image.GetSprite().Address(), "ui/ButtonInset");
    EXPECT_FALSE(button.GetButton()->IsInteractable());
    EXPECT_EQ(shadow.GetColor(), Hex("#3C3488"));
    // An inactive button must ignore the tap as well as look different.
    Tap();
    EXPECT_EQ(clicks, 0);

    button.SetState(SimpleButton::ButtonState::Active);
    // A sprite that neither state uses, so any later write of the look would replace it and be
    // noticed.
    image.SetSprite(engine::SpriteAsset("ui/ButtonRed"));
    button.SetState(SimpleButton::ButtonState::Active);  // no change, so the look stays as it was set by hand
    EXPECT_EQ(image.GetSprite().Address(), "ui/ButtonRed");
    button.SetState(SimpleButton::ButtonState::None);
    EXPECT_EQ(image.GetSprite().Address(), "ui/ButtonRed");
    EXPECT_EQ(shadow.GetColor(), Hex("#1F7A36"));
    // The button still clicks in the None state, since it was active before.
    Tap();
    EXPECT_EQ(clicks, 1);

    button.SetText("5 000");
    // Both labels must change, or the shadow would show the old text behind the new one.
    EXPECT_EQ(shadow.Text(), "5 000");
    EXPECT_EQ(button.GetObject().Find("Text")->Get<engine::Label>()->Text(), "5 000");
}

TEST_F(ButtonsTest, ASwitchShowsOneOfItsLooksAndReportsTheNewState) {
    auto& toggle = *Make(R"(
UiRect: {size: 100}
HitArea: {}
Button: {}
SwitchableButton: {enabledRoot: On, disabledRoot: Off}
children:
  On: {UiRect: {}}
  Off: {UiRect: {}}
)")
                        .Get<SwitchableButton>();
    std::vector<bool> reported;
    toggle.Initialize(true, [&](bool value) { reported.push_back(value); });
    const auto shown = [&] {
        return std::pair(toggle.GetObject().Find("On")->IsActiveSelf(), toggle.GetObject().Find("Off")->IsActiveSelf());
    };
    EXPECT_EQ(shown(), std::pair(true, false));
    Tap();
    EXPECT_EQ(shown(), std::pair(false, true));
    // Only the tap is reported; the starting value given to Initialize is not passed to the
    // callback.
    EXPECT_EQ(reported, std::vector<bool>{false});
}

TEST_F(ButtonsTest, AHiddenButtonClicksAfterTenQuickTapsOnly) {
    auto& button = *Make("UiRect: {size: 100}\nHitArea: {}\nMultiClickButton: {}\n").Get<MultiClickButton>();
    int clicks = 0;
    button.OnClick.Add(&button, [&] { ++clicks; });
    for (int tap = 0; tap < 9; ++tap) Tap();
    sandbox.Run(1.5f);  // too long a pause: the series starts again
    // Nine taps on each side of the pause make eighteen without a click. Had the pause not reset
    // the count, the first tap here would have been the tenth.
    for (int tap = 0; tap < 9; ++tap) Tap();
    EXPECT_EQ(clicks, 0);
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, AReleaseEndsAtTheReleasedScaleWhateverThePressHadReached) {
    engine::Object& button =
        Make("UiRect: {size: 100}\nHitArea: {}\nButton: {}\nButtonScaleBehaviour: {pointerUpDuration: 0.2}\n");
    // With game time stopped, the scale can only move if the animation runs on real time.
    engine::Time::SetScale(0);  // real time
    engine::Input::InjectPress(engine::Input::kMouseFinger, kMiddle);
    // Two frames leave the press half done, between 0.9 and 1, so the release starts from an
    // in-between scale.
    sandbox.RunFrames(2);
    EXPECT_LT(button.LocalScale().x, 1);
    EXPECT_GT(button.LocalScale().x, 0.9f);
    engine::Input::InjectRelease(engine::Input::kMouseFinger, kMiddle);
    // Longer than the release time of 0.2, so the animation has ended and the scale must be
    // exactly 1.
    sandbox.Run(0.3f);
    EXPECT_EQ(button.LocalScale(), engine::Vec3(1));
    // The time scale is set through a static call and not through the fixture, so it is put back
    // for whatever runs next.
    engine::Time::SetScale(1);
}

}  // namespace
