/*
 * Checks the root of the platform interface: which items it registers, the rectangles it reports
 * to the platform through PlatformUiPort, and the keys it answers. Further tests build small
 * canvases whose buttons or children show only under certain publisher settings. These settings
 * are passed to Start(), ahead of the objects that depend on them.
 */
#include "engine/ui/Label.h"
#include "platform/PlatformUiPort.h"
#include "platform/SDKManager.h"
#include "platform/ui/PlatformUiFixture.h"
#include "platform/ui/QvCanvasType.h"
#include "platform/ui/QvUIModules.h"

namespace {

using QV::UI::QvCanvasType;
using QV::UI::QvUIModules;

using PlatformUiRoot = PlatformUiFixture;

TEST_F(PlatformUiRoot, RegistersItsItemsAndFillsThePlatformsPort) {
    Start();
    MakeRoot();
    // The instance must be the root just made, because Item() and the port below are checked
    // against it.
    ASSERT_EQ(QvUIModules::Instance().Get(), Root().Get<QvUIModules>().Get());
    for (QvCanvasType type : {QvCanvasType::tips, QvCanvasType::exit, QvCanvasType::loading, QvCanvasType::nativeAd,
                              QvCanvasType::miniVideo})
        EXPECT_NE(QvUIModules::Item(type), nullptr) << static_cast<int>(type);

    // the frames reach the platform in screen pixels, once laid out
    ASSERT_TRUE(QV::PlatformUiPort::nativeAdRect->has_value());
    ASSERT_TRUE(QV::PlatformUiPort::miniVideoRect->has_value());
    // The first star reaches the optional and the second its rectangle, which the assertion above
    // has shown to be there.
    const sdk::ScreenRect mini = **QV::PlatformUiPort::miniVideoRect;
    // On the 540 pixel wide screen the right edge ends at 524, which leaves a margin of 16.
    EXPECT_FLOAT_EQ(mini.x + mini.width, 540 - 16);
    EXPECT_FLOAT_EQ(mini.y, 220);

    // the platform's toasts now land on the toast line
    QV::SDKManager::ShowTips("广告未加载");
    RunFrames();
    EXPECT_EQ(At("Tips/Toast/Label").Get<engine::Label>()->Text(), "广告未加载");
    EXPECT_TRUE(At("Tips/Toast").IsActive());
}

TEST_F(PlatformUiRoot, KeepsTheFirstItemOfATypeAndSurvivesSceneLoads) {
    Start();
    // Frame2 repeats the type of Frame, which raises an error; Frame, listed first, keeps its
    // place.
    ExpectError("Error");
    engine::Object& made = sandbox->Spawn(R"(
Canvas: {}
QvUIModules: {canvasType: general, qvItems: [Frame, Video, Frame2]}
children:
  Frame: {UiRect: {}, QvNativeAd: {itemType: nativeAd, rect: .}}
  Video: {UiRect: {}, QvMiniVideo: {itemType: miniVideo, target: .}}
  Frame2: {UiRect: {}, QvNativeAd: {itemType: nativeAd, rect: .}}
)");
    const auto& rootModules = *made.Get<QvUIModules>();
    EXPECT_EQ(rootModules.NativeAdRect(), made.Find("Frame")->Get<engine::UiRect>().Get());
    EXPECT_EQ(rootModules.MiniVideoRect(), made.Find("Video")->Get<engine::UiRect>().Get());
    EXPECT_NE(made.SceneName(), engine::Scenes::ActiveName()) << "kept across scenes";
}

TEST_F(PlatformUiRoot, TheBackKeyOpensTheExitAndTShowsATestToastOnEveryRoot) {
    Start();
    MakeRoot();
    // A second root of another canvas type, so that one press of T has two roots to answer it.
    sandbox->Spawn("{Canvas: {}, QvUIModules: {canvasType: miniVideo}}");
    PressKey(engine::Key::T);
    // the general root's toast and the other root's, both on the one toast line
    EXPECT_EQ(At("Tips/Toast/Label").Get<engine::Label>()->Text(), "测试");
    int shown = 0;
    // IsActive() counts as 0 or 1, so the sum is the number of visible toasts.
    for (const engine::Object* toast : At("Tips").Children()) shown += toast->IsActive();
    EXPECT_EQ(shown, 2);

    PressKey(engine::Key::Escape);
    // A scale of 0 is the pause that comes with the exit dialog, so it shows that the dialog
    // opened.
    EXPECT_EQ(engine::Time::Scale(), 0);
}

struct CheatCase {
    const char* mode;
    bool shown;
};

class CheatChild : public PlatformUiFixture, public testing::WithParamInterface<CheatCase> {};

TEST_P(CheatChild, ShowsOnlyInTheMaterialAndCheatBuilds) {
    // Doubled braces stand for single ones in fmt, so mode 2 gives {"values": {"PackageMode":
    // "2"}}.
    Start(fmt::format(R"({{"values": {{"PackageMode": "{}"}}}})", GetParam().mode));
    MakeRoot();
    RunFrames();
    EXPECT_EQ(At("Cheat").IsActiveSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Modes, CheatChild,
                         testing::Values(CheatCase{"0", false}, CheatCase{"1", false}, CheatCase{"2", true},
                                         CheatCase{"3", true}));

struct FeedbackCase {
    const char* text;
    bool shown;
};

class FeedbackButton : public PlatformUiFixture, public testing::WithParamInterface<FeedbackCase> {};

TEST_P(FeedbackButton, ShowsOnlyWithFeedbackAndItsWindowShowsIt) {
    Start(fmt::format(R"({{"values": {{"Feedback": "{}"}}}})", GetParam().text));
    engine::Object& canvas = MakeOnCanvas("platform/FeedbackCanvas");
    // Find() starts at the made object, so its path is just Button. Tap() starts at the canvas
    // above it and needs FeedbackCanvas in front.
    engine::Object& button = *canvas.Find("Button");
    EXPECT_EQ(button.IsActiveSelf(), GetParam().shown);
    // Checked before the early return, so an empty feedback text must reach the label too.
    EXPECT_EQ(canvas.Find("Window/Panel/Info")->Get<engine::Label>()->Text(), GetParam().text);
    // A hidden button cannot be tapped, so the rest applies only to the case with a text.
    if (!GetParam().shown) return;

    Tap("FeedbackCanvas/Button");
    EXPECT_TRUE(canvas.Find("Window")->IsActive());
    Tap("FeedbackCanvas/Window/Panel/Close");
    EXPECT_FALSE(canvas.Find("Window")->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Tables, FeedbackButton,
                         testing::Values(FeedbackCase{"", false}, FeedbackCase{"Write to us", true}));

TEST_F(PlatformUiRoot, AFeedbackButtonWithoutItsWindowSaysSo) {
    Start();
    engine::Object& button = sandbox->Spawn("{UiRect: {}, Image: {}, QvUIModules: {canvasType: feedbackBtn}}");
    ExpectError("can't find FeedBack Window");
    // Called directly, since this object has no window below it to open; the outcome is the
    // announced error.
    button.Get<QvUIModules>()->OpenFeedBackWin();
}

class MoreGamesButton : public PlatformUiFixture, public testing::WithParamInterface<bool> {};

TEST_P(MoreGamesButton, ShowsWhereThePlatformHasThePage) {
    const bool moreGames = GetParam();
    Start(moreGames ? R"({"moreGames": true})" : "{}");
    engine::Object& canvas = MakeOnCanvas("platform/MoreGamesButton");
    EXPECT_EQ(canvas.Find("Button")->IsActiveSelf(), moreGames);
    // Without the page there is no button to tap, and the hidden button is the whole check.
    if (!moreGames) return;
    Tap("MoreGamesButton/Button");
    // The tap must reach the publisher exactly once, as one entry in the call log.
    EXPECT_EQ(CallsNamed("OpenMoreGame").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Platforms, MoreGamesButton, testing::Bool());

}  // namespace
