/*
 * Exercises the readiness poll, native ads, mini videos, interstitials, page cards and the
 * feedback text through the static calls of QV::SDKManager. The fixture tests start the manager
 * with a JSON settings text, move it on by running simulated time or frames, and then read the
 * open cards or the recorded calls. The screen rectangles of the native ad and the mini video are
 * set by the tests through PlatformUiPort, standing in for the game's UI. The feedback tests build
 * their own Sandbox, since their files are handed over before the manager is added.
 */
#include "platform/PlatformFixture.h"
#include "platform/PlatformUiPort.h"
#include "sdk/Publisher.h"

namespace {

using testing::ElementsAre;

/// An ad-paid zone that shows itself while its video is ready.
class AdZone : public engine::Tracked {
public:
    void OnAdState(bool ready) { states.push_back(ready); }
    std::vector<bool> states;
};

// The settings file is swapped while the poll runs, so the callback's record shows when a poll
// took place and whether it found a change. Adding the callback reports nothing by itself: the
// list is still empty 2.5 seconds later.
TEST_F(PlatformFixture, ThePollTellsOnlyChangesAndAtMostEveryThreeSeconds) {
    Start();
    AdZone zone;
    QV::SDKManager::AddAutoCheckAd("level_up_qrtv", &zone, &AdZone::OnAdState);
    EXPECT_TRUE(QV::SDKManager::GetAdState("level_up_qrtv"));

    files.Write("publisher.json", R"({"video": {"result": "notReady"}})");
    sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
    sandbox.Run(2.5f);
    EXPECT_TRUE(zone.states.empty());
    // This brings the total to 3.5 seconds, past the three-second step, so one poll has seen the
    // new state. The nine seconds that follow hold further polls, but the state stays false and
    // nothing is added.
    sandbox.Run(1);
    EXPECT_THAT(zone.states, ElementsAre(false));
    sandbox.Run(9);
    EXPECT_THAT(zone.states, ElementsAre(false));
    EXPECT_FALSE(QV::SDKManager::GetAdState("level_up_qrtv"));

    // Without its callback the type is still polled; removed altogether, it reads as not ready.
    QV::SDKManager::RemoveAutoCheckAd("level_up_qrtv", &zone, &AdZone::OnAdState, false);
    files.Write("publisher.json", "{}");
    sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
    // The callback is gone, so the list cannot show this poll. The state turning true again is the
    // proof that the type is still being checked.
    sandbox.Run(3.5f);
    EXPECT_THAT(zone.states, ElementsAre(false));
    EXPECT_TRUE(QV::SDKManager::GetAdState("level_up_qrtv"));
    // The last argument decides between dropping the callback alone (false, as above) and dropping
    // the type from the poll as well (true). After that the state reads false although the
    // settings still make the video ready.
    QV::SDKManager::RemoveAutoCheckAd("level_up_qrtv", &zone, &AdZone::OnAdState, true);
    EXPECT_FALSE(QV::SDKManager::GetAdState("level_up_qrtv"));
}

// ShowNativeAd may come before the UI knows where the ad goes. The request stays pending over
// frames without a rectangle and opens its card in the first frame after one is set; the width of
// 540 shows that the card took that rectangle.
TEST_F(PlatformFixture, TheNativeAdWaitsForItsFrame) {
    Start(R"({"placeholders": true})");
    QV::SDKManager::ShowNativeAd();
    sandbox.RunFrames(3);
    EXPECT_EQ(Cards().FindNamed("load_msg"), nullptr);
    *QV::PlatformUiPort::nativeAdRect = sdk::ScreenRect{0, 0, 540, 200};
    sandbox.RunFrames(1);
    const sdk::AdCard* card = Cards().FindNamed("load_msg");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->rect->width, 540);
    QV::SDKManager::HideNativeAd();
    EXPECT_EQ(Cards().FindNamed("load_msg"), nullptr);
}

// The rectangle arrives after the hide. If the request were still pending, the next frame would
// record an OpenYsAd call, so its absence shows that hiding drops the wait too.
TEST_F(PlatformFixture, HidingTheNativeAdCancelsItsWait) {
    Start(R"({"placeholders": true})");
    QV::SDKManager::ShowNativeAd();
    QV::SDKManager::HideNativeAd();
    *QV::PlatformUiPort::nativeAdRect = sdk::ScreenRect{0, 0, 540, 200};
    sandbox.RunFrames(3);
    EXPECT_THAT(CallNames(), testing::Not(testing::Contains("OpenYsAd")));
}

struct MiniVideoCase {
    std::string channel;
    bool shows;
};

class MiniVideo : public PlatformFixture, public testing::WithParamInterface<MiniVideoCase> {};

// The rectangle is set before the call, so nothing but the channel can keep the mini video from
// showing.
TEST_P(MiniVideo, IsLeftAloneOnlyOnTheChannelWithoutIt) {
    Start(fmt::format(R"({{"channel": "{}"}})", GetParam().channel));
    *QV::PlatformUiPort::miniVideoRect = sdk::ScreenRect{0, 0, 100, 160};
    QV::SDKManager::ShowMiniVideo();
    sandbox.RunFrames(1);
    EXPECT_EQ(QV::SDKManager::IsMiniVideoShowing(), GetParam().shows);
    QV::SDKManager::HideMiniVideo();
    EXPECT_FALSE(QV::SDKManager::IsMiniVideoShowing());
    const auto names = CallNames();
    // A channel that shows it records one opening and one closing, which makes 2. The excluded
    // channel expects 0, so hiding must not record a CloseAd there either.
    EXPECT_EQ(std::ranges::count(names, "OpenYsAd") + std::ranges::count(names, "CloseAd"), GetParam().shows ? 2 : 0);
}

// The name "google_huawei_cn" begins with the excluded name and still shows the video, so the
// channel has to be compared whole and not by prefix.
INSTANTIATE_TEST_SUITE_P(Channels, MiniVideo,
                         testing::Values(MiniVideoCase{"google_huawei", false}, MiniVideoCase{"google_huawei_cn", true},
                                         MiniVideoCase{"desktop", true}));

// No placeholders are switched on here, so a request leaves a record but no card. The first of the
// three calls is the loading event that the start sends, which is why the placements are read from
// index 1.
TEST_F(PlatformFixture, InterstitialsWithoutFillAreRecordedAndShowNothing) {
    Start();
    QV::SDKManager::ShowInterstitial("activity_win");
    QV::SDKManager::ShowBanner();
    EXPECT_TRUE(Cards().Cards().empty());
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[1]["args"][0], "activity_win");
    EXPECT_EQ(Calls()[2]["args"][0], "banner");
}

TEST_F(PlatformFixture, PagesAreCardsThatThePlayerCloses) {
    Start(R"({"moreGames": true})");
    QV::SDKManager::OpenPrivacy();
    QV::SDKManager::ShowOppoCenter();
    QV::SDKManager::OpenExit();
    // Three pages are asked for but two cards are expected, because these settings do not switch
    // on supportsExit. The assertion also guards the indexing below.
    ASSERT_EQ(Cards().Cards().size(), 2u) << "no exit page where the platform has none";
    EXPECT_EQ(Cards().Cards()[0].name, "privacy");
    EXPECT_EQ(Cards().Cards()[1].name, "more_games");
    EXPECT_FALSE(Cards().Confirm(Cards().Cards()[0].id)) << "only the exit page has a confirm";
    EXPECT_TRUE(Cards().Close(Cards().Cards()[0].id));
    EXPECT_EQ(Cards().Cards().size(), 1u);
}

// Closing the exit page is the player's way back into the game and must not request a quit. The
// page is then opened again, because confirming needs a card that is still in the deck.
TEST_F(PlatformFixture, ThePlatformsExitPageQuitsOnConfirm) {
    Start(R"({"supportsExit": true})");
    QV::SDKManager::OpenExit();
    ASSERT_EQ(Cards().Cards().size(), 1u);
    EXPECT_TRUE(Cards().Close(Cards().Cards()[0].id));
    EXPECT_FALSE(sandbox.App().IsQuitRequested());
    QV::SDKManager::OpenExit();
    EXPECT_TRUE(Cards().Confirm(Cards().Cards()[0].id));
    EXPECT_TRUE(sandbox.App().IsQuitRequested());
    EXPECT_TRUE(Cards().Cards().empty());
}

struct FeedbackCase {
    std::string file;
    std::string channel;
    std::string expected;
    std::string error;
};

class FeedbackTable : public testing::TestWithParam<FeedbackCase> {};

// The answer has two stages: an empty text while the file is unread, then the entry for the
// channel, or an empty text again when no entry fits.
TEST_P(FeedbackTable, AnswersForTheExactChannel) {
    const FeedbackCase& test = GetParam();
    Sandbox sandbox({{"streaming/QvSDKConfig.txt", test.file},
                     {"publisher.json", fmt::format(R"({{"channel": "{}"}})", test.channel)}});
    // The expected error is announced before the manager exists, because reading the file is what
    // reports it.
    if (!test.error.empty()) ExpectError(test.error);
    engine::Object::Create("SDKManager").Add<QV::SDKManager>();
    EXPECT_EQ(QV::SDKManager::GetFeedBackInfo(), "") << "empty until the file is read";
    sandbox.RunFrames(2);
    EXPECT_EQ(QV::SDKManager::GetFeedBackInfo(), test.expected);
}

// Items are split at '|' and each is a channel, '_' and a text. What follows the carriage return
// is not used: "b" gives "two" and "c" gives nothing. An item without '_' ends the reading, so "a"
// before it is found and "b" after it is lost. Of two items for one channel the first counts.
INSTANTIATE_TEST_SUITE_P(Files, FeedbackTable,
                         testing::Values(FeedbackCase{"a_one|b_two\rc_three", "b", "two", ""},
                                         FeedbackCase{"a_one|b_two\rc_three", "c", "", ""},
                                         FeedbackCase{"a_one|b_two", "a_x", "", ""},
                                         FeedbackCase{"a_one|broken|b_two", "a", "one", "an item has no '_'"},
                                         FeedbackCase{"a_one|broken|b_two", "b", "", "an item has no '_'"},
                                         FeedbackCase{"a_one|a_two", "a", "one", "a channel is named twice"}));

TEST(FeedbackTableFile, AConfiguredTextWinsOverTheFile) {
    Sandbox sandbox({{"publisher.json", R"({"values": {"Feedback": "mail us"}})"}});
    engine::Object::Create("SDKManager").Add<QV::SDKManager>();
    sandbox.RunFrames(2);
    EXPECT_EQ(QV::SDKManager::GetFeedBackInfo(), "mail us");
}

}  // namespace
