/*
 * Plays the publisher's video, page, rate prompt and placeholder ad cards and checks the views
 * that appear for them under Cards. The platform is started with a small config and the root is
 * built before a card is asked for; a few frames later its view can be looked up, tapped or waited
 * out. Video outcomes arrive through a callback into a shared list, the other cards are judged by
 * their views coming and going.
 */
#include "engine/ui/Label.h"
#include "platform/SDKManager.h"
#include "platform/ui/PlatformUiFixture.h"
#include "sdk/LumKit.h"
#include "sdk/Publisher.h"

namespace {

using testing::ElementsAre;

class PublisherCards : public PlatformUiFixture {
protected:
    void SetUp() override {
        Start(R"({"video": {"seconds": 3}})");
        MakeRoot();
    }
    void ShowVideo() {
        QV::SDKManager::ShowVideo("double_qrtv", [this](bool success) { results.push_back(success); }, [] {});
        RunFrames(2);
    }
    std::string Text(std::string_view path) { return At(path).Get<engine::Label>()->Text(); }
    std::size_t OpenCards() { return sdk::Publisher::Get().Cards().Cards().size(); }

    // One entry per callback, so ElementsAre(true) also proves that a video reports its outcome
    // just once.
    std::vector<bool> results;
};

TEST_F(PublisherCards, AVideoCountsDownOnTheWholeScreenAndPaysAtItsEnd) {
    ShowVideo();
    ASSERT_NE(Root().Find("Cards/Video"), nullptr);
    EXPECT_EQ(Text("Cards/Video/Title"), "double_qrtv");
    EXPECT_EQ(Text("Cards/Video/Countdown"), "3");
    Run(1.5f);
    // A little under 1.5 of the 3 seconds is left, and the label rounds up to whole seconds.
    EXPECT_EQ(Text("Cards/Video/Countdown"), "2");
    // Brings the total to 3.5 seconds, past the end at 3.
    Run(2);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Root().Find("Cards/Video"), nullptr) << "the view goes with its card";
}

TEST_F(PublisherCards, AVideoClosedEarlyFails) {
    ShowVideo();
    Tap("Cards/Video/Close");
    Run(0.5f);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(OpenCards(), 0u);
    EXPECT_EQ(Root().Find("Cards/Video"), nullptr);
}

TEST_F(PublisherCards, PagesAndTheRatePromptShowAndClose) {
    QV::SDKManager::OpenPrivacy();
    RunFrames(2);
    ASSERT_NE(Root().Find("Cards/Page"), nullptr);
    EXPECT_FALSE(At("Cards/Page/Panel/Confirm").IsActiveSelf()) << "only the exit page has a confirm";
    Tap("Cards/Page/Panel/Close");
    RunFrames();
    EXPECT_EQ(Root().Find("Cards/Page"), nullptr);

    LumKit::showRateAppPopup();
    RunFrames(2);
    ASSERT_NE(Root().Find("Cards/RatePrompt"), nullptr);
    Tap("Cards/RatePrompt/Panel/Close");
    RunFrames();
    EXPECT_EQ(OpenCards(), 0u);
}

using PublisherPlaceholders = PlatformUiFixture;

TEST_F(PublisherPlaceholders, AnInterstitialWithoutFillShowsAsACardThatCloses) {
    // The plain fixture is used here, so the test has to start the platform and build the root
    // itself.
    Start(R"({"placeholders": true})");
    MakeRoot();
    QV::SDKManager::ShowInterstitial("exit_game");
    RunFrames(2);
    ASSERT_NE(Root().Find("Cards/Ad"), nullptr);
    EXPECT_EQ(At("Cards/Ad/Title").Get<engine::Label>()->Text(), "exit_game");
    Tap("Cards/Ad/Close");
    EXPECT_EQ(Root().Find("Cards/Ad"), nullptr);
}

}  // namespace
