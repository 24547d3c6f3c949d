/*
 * Checks the LumKit calls against a sandboxed publisher: start and configuration, adverts,
 * localised texts and the rate prompt. What matters in several of them is the timing, whether an
 * answer comes inside the call or only on a later frame, so the tests check once before they run
 * any frames.
 */
#include "sdk/LumKit.h"
#include "sdk/Publisher.h"
#include "support/Sandbox.h"

namespace {

TEST(LumKit, StartsOverLaterFramesWithTheRemoteGameConfiguration) {
    Sandbox sandbox({{"publisher.json", R"({"game_settings": {"inactivitySec": 45, "other_param": 1.5,
                                            "pricesBalance": "{}", "unknownFlag": true}})"}});
    LumKitApp::init();
    EXPECT_FALSE(LumKit::isInitialized()) << "never inside the call";
    ASSERT_TRUE(sandbox.RunUntil([] { return LumKit::isInitialized(); }, 1));
    const LumKitGameConfig& config = LumKit::gameConfig();
    EXPECT_EQ(config.inactivitySec, 45);
    EXPECT_EQ(config.other_param, 1.5f);
    EXPECT_EQ(config.pricesBalance, "{}");
    EXPECT_EQ(config.isVipEnabled, 1) << "what the remote object leaves out keeps its value";
    EXPECT_EQ(config.hotelAccumulationLimit, 3000);

    // Announced before the call, since the error line has to find its expectation already waiting.
    ExpectError("started twice");
    LumKitApp::init();
}

TEST(LumKit, InterstitialsCompleteAtOnceAndShowNothing) {
    Sandbox sandbox;
    EXPECT_TRUE(LumKit::isInterstitialAvailable("ad_interstitial_up"));
    EXPECT_TRUE(LumKit::showInterstitial("ad_interstitial_up"));
    int closed = 0;
    EXPECT_TRUE(LumKit::showInterstitial("ad_interstitial_up", [&] { ++closed; }));
    // No frame has run since the call, so the callback must have come from inside it.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(sdk::Publisher::Get().Cards().Cards().empty());
    EXPECT_EQ(LumKit::getCurrentLanguage(), LumKitLanguage::ChineseSimplified);
    EXPECT_EQ(static_cast<int>(LumKit::getCurrentLanguage()), 40);
}

TEST(LumKit, RewardedVideosFailWhileThePlatformIsMissing) {
    Sandbox sandbox;
    EXPECT_FALSE(LumKit::isRewardedAvailable("offer"));
    std::vector<bool> results;
    ExpectError("before the platform was ready");
    LumKit::showRewarded("offer", [&](bool success) { results.push_back(success); });
    // Unlike the interstitial, the refusal is not delivered inside the call; it arrives with the
    // next frame.
    EXPECT_TRUE(results.empty());
    sandbox.RunFrames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST(LumKit, LocalisedTextsFillTheirPlaceholdersWithoutFormatting) {
    Sandbox sandbox(
        {{"publisher.json", R"({"messages": {"zone_lock_req": "需要 {0} 颗星 {1}{0}", "braces": "{x} {}"}})"}});
    EXPECT_TRUE(LumKit::hasLocalizedMessage("zone_lock_req"));
    EXPECT_FALSE(LumKit::hasLocalizedMessage("missing"));
    // An inserted text is not searched again. Replacing {0} and then {1} over the whole string
    // would give "需要 ! 颗星 !!" instead.
    EXPECT_EQ(LumKit::getLocalizedString("zone_lock_req", "{1}", "!"), "需要 {1} 颗星 !{1}");
    // Only numbered placeholders count: {x} and {} stay as they are, and the argument that has no
    // place is dropped.
    EXPECT_EQ(LumKit::getLocalizedString("braces", "a"), "{x} {}");
    EXPECT_EQ(LumKit::getLocalizedString("missing"), "");
}

TEST(LumKit, TheRatePromptIsACardThatThePlayerCloses) {
    Sandbox sandbox;
    LumKit::showRateAppPopup();
    auto& cards = sdk::Publisher::Get().Cards();
    ASSERT_EQ(cards.Cards().size(), 1u);
    EXPECT_EQ(cards.Cards()[0].kind, sdk::AdCard::Kind::RatePrompt);
    EXPECT_TRUE(cards.Close(cards.Cards()[0].id));
    EXPECT_TRUE(cards.Cards().empty());
}

}  // namespace
