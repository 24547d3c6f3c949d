/*
 * Checks the rewarded video from the request to its single answer: the result, the toast, the
 * muted sound and the play-again reward. A request opens a video card that counts down in real
 * time; the callbacks run when the countdown ends or the card is closed, or within the call itself
 * if no video is ready or test mode simulates it. Show() makes the usual request and the tests
 * then run simulated time past the moments that matter.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "platform/PlatformFixture.h"
#include "sdk/LQManager.h"
#include "sdk/LumKit.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedVideo : public PlatformFixture {
protected:
    /// Asks for a video through the bool form and notes what comes back.
    void Show() {
        // The third argument is the play-again callback. It is counted apart from the results, so
        // a second reward cannot be mistaken for a second answer.
        QV::SDKManager::ShowVideo(
            "double_qrtv", [this](bool success) { results.push_back(success); }, [this] { ++secondCalls; });
    }

    std::vector<bool> results;
    int secondCalls = 0;
};

struct VideoCase {
    std::string settings;
    std::vector<bool> results;
    int secondCalls;
    std::vector<std::string> toasts;
};

class RewardedVideoResult : public RewardedVideo, public testing::WithParamInterface<VideoCase> {};

// A run of 3.5 seconds outlasts the countdown of these settings, so the card must be gone by the
// end whatever the result was.
TEST_P(RewardedVideoResult, ReachesTheCallbacksWithItsToast) {
    const VideoCase& expected = GetParam();
    Start(expected.settings);
    Show();
    sandbox.Run(3.5f);
    EXPECT_EQ(results, expected.results);
    EXPECT_EQ(secondCalls, expected.secondCalls);
    EXPECT_EQ(toasts, expected.toasts);
    EXPECT_EQ(OpenVideo(), nullptr);
}

// Playing again adds one second callback and leaves the single true result as it is. The two
// failures differ in their toast, and success shows none.
INSTANTIATE_TEST_SUITE_P(
    Results, RewardedVideoResult,
    testing::Values(VideoCase{R"({"video": {"result": "success"}})", {true}, 0, {}},
                    VideoCase{R"({"video": {"result": "success", "playAgain": true}})", {true}, 1, {}},
                    VideoCase{R"({"video": {"result": "failed"}})", {false}, 0, {"播放未完成"}},
                    VideoCase{R"({"video": {"result": "notReady"}})", {false}, 0, {"广告未加载"}}));

// With a countdown of two seconds the video is still open after 1.5 seconds and has answered after
// 2.5.
TEST_F(RewardedVideo, AnswersOnlyWhenTheCountdownEnds) {
    Start(R"({"video": {"seconds": 2}})");
    Show();
    EXPECT_THAT(results, IsEmpty()) << "never inside the call that asked";
    sandbox.Run(1.5f);
    ASSERT_NE(OpenVideo(), nullptr);
    EXPECT_THAT(results, IsEmpty());
    sandbox.Run(1);
    EXPECT_THAT(results, ElementsAre(true));
}

// A scale of zero stops game time. A countdown in game time would never end, and the player would
// be stuck behind the video.
TEST_F(RewardedVideo, CountsDownOnRealTimeWhileTheGameIsPaused) {
    Start();
    engine::Time::SetScale(0);
    Show();
    sandbox.Run(3.5f);
    EXPECT_THAT(results, ElementsAre(true));
}

// No time is run here: the failure and its toast come within the call, and no card is opened.
TEST_F(RewardedVideo, NotReadyAnswersAtOnce) {
    Start(R"({"video": {"result": "notReady"}})");
    Show();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(toasts, ElementsAre("广告未加载"));
    EXPECT_EQ(OpenVideo(), nullptr);
}

// Closing the card answers false at once. The three further seconds pass the point where the
// countdown would have ended, to show that it does not answer a second time.
TEST_F(RewardedVideo, ClosingEarlyFailsIt) {
    Start();
    Show();
    sandbox.Run(1);
    ASSERT_TRUE(Cards().Close(OpenVideo()->id));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(toasts, ElementsAre("播放未完成"));
    sandbox.Run(3);
    EXPECT_THAT(results, ElementsAre(false)) << "one answer only";
}

TEST_F(RewardedVideo, TheTwoCallbackFormTellsSuccessAndFailure) {
    Start(R"({"video": {"result": "failed"}})");
    std::vector<std::string> calls;
    // The explicit std::function<void()> selects the overload with separate success and failure
    // callbacks instead of the one that takes a bool.
    QV::SDKManager::ShowVideo("level_up_qrtv", std::function<void()>([&] { calls.push_back("succ"); }),
                              [&] { calls.push_back("fail"); });
    sandbox.Run(3.5f);
    EXPECT_THAT(calls, ElementsAre("fail"));
    EXPECT_THAT(toasts, IsEmpty()) << "this form shows no toast";
}

TEST_F(RewardedVideo, MutesTheGameOnlyWhileTheResultIsPending) {
    auto& mixer = engine::Service<engine::AudioMixer>();
    Start();
    Show();
    EXPECT_EQ(mixer.MasterVolume(), 0);
    sandbox.Run(3.5f);
    EXPECT_EQ(mixer.MasterVolume(), 1);

    // A volume that the player turned down is left as it is.
    mixer.SetMasterVolume(0.5f);
    Show();
    EXPECT_EQ(mixer.MasterVolume(), 0.5f);
    sandbox.Run(3.5f);
    EXPECT_EQ(mixer.MasterVolume(), 0.5f);
    EXPECT_THAT(results, ElementsAre(true, true));
}

// The second video starts one second after the first. At 3.5 seconds the first has answered and
// the second is 2.5 seconds in, so the sound must stay off; at 4.5 seconds the second has ended
// too and the volume returns.
TEST_F(RewardedVideo, TwoPendingVideosRestoreTheVolumeWithTheLast) {
    auto& mixer = engine::Service<engine::AudioMixer>();
    Start();
    Show();
    sandbox.Run(1);
    Show();
    sandbox.Run(2.5f);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(mixer.MasterVolume(), 0);
    sandbox.Run(1);
    EXPECT_EQ(mixer.MasterVolume(), 1);
}

// The simulated video grants both the result and the second reward inside the call. No time is
// run, no OpenAd is recorded and the volume stays at 1.
TEST_F(RewardedVideo, IsSimulatedInTestModeWithoutReachingThePlatform) {
    Start(R"({"values": {"PackageMode": "1"}})");
    ASSERT_TRUE(QV::SDKManager::TestMode());
    Show();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(engine::Service<engine::AudioMixer>().MasterVolume(), 1);
    EXPECT_THAT(CallNames(), testing::Not(testing::Contains("OpenAd")));
}

/// Counts the extra rewards that a play-again video grants.
class ExtraReward : public engine::Tracked {
public:
    void SecondVideoReward() { ++count; }
    int count = 0;
};

// This goes through LumKit instead of QV::SDKManager. The extra reward arrives as an event of
// LQManager, so the listener is added before the video is asked for.
TEST_F(RewardedVideo, PlayAgainThroughThePublisherRaisesTheSecondRewardOnce) {
    Start(R"({"video": {"playAgain": true}})");
    ExtraReward reward;
    LumKitInternal::LQManager::Instance().SecondVideoRewardInvoke.Add(&reward, &ExtraReward::SecondVideoReward);
    ASSERT_TRUE(LumKit::isRewardedAvailable("offer_money"));
    LumKit::showRewarded("offer_money", [this](bool success) { results.push_back(success); });
    sandbox.Run(3.5f);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(reward.count, 1);
}

}  // namespace
