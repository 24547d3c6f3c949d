/*
 * Raises toasts through ShowTips and watches the objects under Tips, where finished toasts stay as
 * inactive children and are used again. The tests cover that reuse, the rise and fade of
 * overlapping toasts, their clock while the game is paused, and text that must come through
 * unformatted. A toast is looked up only after a frame has run.
 */
#include "engine/ui/Label.h"
#include "platform/ui/PlatformUiFixture.h"
#include "platform/ui/QvUIModules.h"

namespace {

class Toasts : public PlatformUiFixture {
protected:
    void SetUp() override {
        Start();
        MakeRoot();
    }
    static void Toast(const std::string& text) { QV::UI::QvUIModules::ShowTips(text); }
    // Lists the active children in child order, so the pattern comes before its copy when both are
    // showing.
    std::vector<engine::Object*> Showing() {
        std::vector<engine::Object*> showing;
        for (engine::Object* toast : At("Tips").Children())
            if (toast->IsActive()) showing.push_back(toast);
        return showing;
    }
    static const engine::Label& LabelOf(const engine::Object* toast) {
        return *toast->InChildren<engine::Label>(engine::Search::IncludeInactive);
    }
};

TEST_F(Toasts, TheFirstUsesThePatternALaterOneACopyAndAFinishedOneIsTakenAgain) {
    engine::Object* pattern = &At("Tips/Toast");
    Toast("播放未完成");
    RunFrames();
    ASSERT_EQ(Showing(), std::vector{pattern});
    Run(1);
    Toast("second");
    RunFrames();
    const std::vector<engine::Object*> both = Showing();
    ASSERT_EQ(both.size(), 2u);
    engine::Object* copy = both[1];
    EXPECT_EQ(LabelOf(copy).Text(), "second");
    EXPECT_EQ(copy->Get<engine::UiRect>()->Size(), pattern->Get<engine::UiRect>()->Size());

    // both rise and fade, each on its own
    Run(1.5f);
    // The pattern has run for about 2.5 seconds and the copy for 1.5, so the older one is higher
    // and fainter.
    EXPECT_GT(pattern->LocalPosition().y, copy->LocalPosition().y);
    EXPECT_LT(LabelOf(pattern).Alpha(), LabelOf(copy).Alpha());

    // Counted from here, a full toast length outlasts both, whatever their age.
    Run(kToastSeconds);
    EXPECT_TRUE(Showing().empty());
    Toast("third");
    RunFrames();
    ASSERT_EQ(Showing(), std::vector{pattern}) << "the one that finished first";
    // a toast back from the queue starts where the pattern stands, and opaque
    EXPECT_LT(pattern->LocalPosition().y, 20);
    EXPECT_GT(LabelOf(pattern).Alpha(), 0.9f);
    EXPECT_EQ(LabelOf(pattern).Text(), "third");
}

TEST_F(Toasts, RunOnRealTimeWhileTheGameIsPaused) {
    engine::Time::SetScale(0);
    Toast("paused");
    // With the scale at 0, a toast on game time would still be showing after this.
    Run(kToastSeconds + 0.2f);
    EXPECT_TRUE(Showing().empty());
}

TEST_F(Toasts, ShowTheirTextAsItStands) {
    // a designer's or a server's text is never read as a format or a tag list
    Toast("{0} 100% <b>");
    RunFrames();
    EXPECT_EQ(LabelOf(Showing().at(0)).Text(), "{0} 100% <b>");
    QV::UI::QvUIModules::Item(QV::UI::QvCanvasType::tips)->Show({42});
    RunFrames();
    // The first toast has not finished yet, so the new one is at index 1.
    EXPECT_EQ(LabelOf(Showing().at(1)).Text(), "") << "anything but text shows no text";
}

}  // namespace
