/*
 * Runs the shipped timer badge on a small canvas and checks its slide, its bar colour and its
 * bounce. The badge reads its fill through a callback into the fixture, so a test changes the bar
 * by assigning fill and then running the sandbox for the badge to notice.
 */
#include "app/types/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "offers/NotificationWithTimer.h"
#include "support/Sandbox.h"
#include "support/Taps.h"

namespace {

/// The shipped badge at the left edge of a screen, bound to a fill and a countdown the test sets.
class NotificationWithTimerTest : public testing::Test {
protected:
    NotificationWithTimerTest() {
        AddAllTypes(sandbox.Types());
        engine::Object& hud = sandbox.Spawn(R"(
Canvas: {referenceSize: [540, 960], match: 0}
children:
  Badge:
    use: ui/TimerBadge
    UiRect: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], position: [50, 100]}
)");
        badge = hud.Find("Badge")->Get<NotificationWithTimer>().Get();
        rect = badge->GetObject().Get<engine::UiRect>().Get();
        // Counts the end of the slide out, which comes some time after Deinitialize is called.
        badge->OnDeinitialize.Add(badge, [this](NotificationWithTimer&) { ++gone; });
        badge->Initialize(
            nullptr, [this] { return fill; }, [] { return std::string("0:42"); }, [this] { ++clicks; }, true,
            engine::SpriteAsset("offers/Vip"), engine::Color{0, 0, 0, 0});
    }
    engine::Object& Part(std::string_view path) { return *badge->GetObject().Find(path); }
    float BarGreen() { return Part("Body/Bar/Fill").Get<engine::Image>()->GetColor().g; }

    Sandbox sandbox;
    NotificationWithTimer* badge = nullptr;
    engine::UiRect* rect = nullptr;
    float fill = 0.8f;
    int clicks = 0;
    int gone = 0;
};

TEST_F(NotificationWithTimerTest, SlidesInFromItsEdgeAndOutAgain) {
    // No frame has run yet, and the badge already waits off the screen, 116 units left of its
    // place at 50.
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{-66, 100}));
    sandbox.Run(0.5f);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{50, 100}));
    EXPECT_EQ(Part("Body/TimerBack/Text").Get<engine::Label>()->Text(), "0:42");
    Tap(sandbox, badge->GetObject());
    EXPECT_EQ(clicks, 1);

    badge->Deinitialize();
    sandbox.Run(0.2f);
    EXPECT_EQ(gone, 0);
    sandbox.Run(0.3f);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{-66, 100}));
}

TEST_F(NotificationWithTimerTest, TheBarTurnsBrassBelowHalfAndCoralBelowAQuarterAndThenTheBadgeBounces) {
    sandbox.Run(0.5f);
    const float green = BarGreen();
    EXPECT_EQ(Part("Body/Bar/Fill").Get<engine::Image>()->FillAmount(), 0.8f);
    // Still above half, so the colour must equal the one at 0.8.
    fill = 0.6f;
    sandbox.Run(0.5f);
    EXPECT_EQ(BarGreen(), green);

    fill = 0.4f;
    sandbox.Run(0.5f);
    // Green alone tells the colours apart: 0xC2 is 194, about 0.76 of 255, and the 0x7F further
    // down is 127, about 0.50.
    EXPECT_NEAR(BarGreen(), 0xC2 / 255.0f, 0.01f);
    EXPECT_EQ(Part("Body").LocalScale(), engine::Vec3{1}) << "no bounce yet";

    fill = 0.2f;
    sandbox.Run(0.5f);
    EXPECT_NEAR(BarGreen(), 0x7F / 255.0f, 0.01f);
    float largest = 1;
    // Keeps the peak of 30 frames, as a single frame could catch the body at its resting size.
    for (int frame = 0; frame < 30; ++frame) {
        sandbox.RunFrames();
        largest = std::max(largest, Part("Body").LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f) << "time runs out: the badge bounces";
}

}  // namespace
