/*
 * Checks how the channel name and the settings decide the package mode, test mode and the channel
 * questions, and what the static calls of QV::SDKManager answer when no manager has been created.
 * The parameterised tests format their row into the settings text, start the manager and compare
 * its answers. Other tests change the mode or the settings during the run to show which answers
 * follow and which are kept. The last one covers scenes that bring two managers.
 */
#include "app/types/Types.h"
#include "platform/PlatformFixture.h"
#include "sdk/Publisher.h"

namespace {

struct ModeCase {
    std::string channel;
    std::string packageMode;
    QV::PackageMode mode;
    bool testMode;
};

class PackageModeTest : public PlatformFixture, public testing::WithParamInterface<ModeCase> {};

// The doubled braces are fmt's escape for the literal braces of the JSON; the two single pairs
// take the channel and the mode number.
TEST_P(PackageModeTest, FollowsTheConfigurationUnlessTheChannelNamesAMode) {
    const ModeCase& expected = GetParam();
    Start(fmt::format(R"({{"channel": "{}", "values": {{"PackageMode": "{}"}}}})", expected.channel,
                      expected.packageMode));
    EXPECT_EQ(QV::SDKManager::PcgMode(), expected.mode);
    EXPECT_EQ(QV::SDKManager::TestMode(), expected.testMode);
}

// A channel called exactly "sucai" or "common" decides the mode over the number: "sucai" with "3"
// is not cheat. "xcommonx" merely contains a name, so its number applies. On other channels 1, 2
// and 3 select common, sucai and cheat, and an unknown number such as 7 falls back to general.
// Test mode goes with common and sucai, not with cheat.
INSTANTIATE_TEST_SUITE_P(Modes, PackageModeTest,
                         testing::Values(ModeCase{"sucai", "3", QV::PackageMode::sucai, true},
                                         ModeCase{"xcommonx", "0", QV::PackageMode::general, false},
                                         ModeCase{"common", "0", QV::PackageMode::common, true},
                                         ModeCase{"desktop", "1", QV::PackageMode::common, true},
                                         ModeCase{"desktop", "2", QV::PackageMode::sucai, true},
                                         ModeCase{"desktop", "3", QV::PackageMode::cheat, false},
                                         ModeCase{"desktop", "7", QV::PackageMode::general, false}));

// Placeholders are on, so the three ad requests would open cards if they reached the publisher.
// The custom event is still recorded, as the last call in the list; the first is the loading event
// from the start.
TEST_F(PlatformFixture, TestModeSkipsThePlatformsAdsButNotItsStatistics) {
    Start(R"({"channel": "common", "placeholders": true})");
    QV::SDKManager::ShowInterstitial("activity_win");
    QV::SDKManager::ShowBanner();
    QV::SDKManager::ShowNativeAd();
    QV::SDKManager::CustomEvents("self_Room", {{"rooms", "2"}});
    EXPECT_TRUE(Cards().Cards().empty());
    // Switching test mode on closes the banner, native ad and mini video first.
    EXPECT_THAT(CallNames(), testing::ElementsAre("TJCustomEvent", "CloseAd", "CloseAd", "CloseAd", "TJCustomEvent"));

    // The same banner request opens a card once test mode is off, which shows that the mode held
    // it back before and not the settings.
    QV::SDKManager::SetTestMode(false);
    QV::SDKManager::ShowBanner();
    ASSERT_EQ(Cards().Cards().size(), 1u);
    EXPECT_EQ(Cards().Cards()[0].kind, sdk::AdCard::Kind::Banner);
    QV::SDKManager::HideBanner();
    EXPECT_TRUE(Cards().Cards().empty());
}

struct ChannelCase {
    std::string channel;
    bool supportsExit;
    bool isOppo;
};

class OppoChannel : public PlatformFixture, public testing::WithParamInterface<ChannelCase> {};

// The answer is true if a listed name fits, and "oppo" also fits inside a longer channel such as
// "cn_oppo_store". The name alone is not enough: without supportsExit the channel "oppo" gives
// false. A bool is formatted as true or false, so it needs no quotes in the JSON.
TEST_P(OppoChannel, NeedsTheNameAndThePlatformsOwnExit) {
    const ChannelCase& expected = GetParam();
    Start(fmt::format(R"({{"channel": "{}", "supportsExit": {}}})", expected.channel, expected.supportsExit));
    EXPECT_EQ(QV::SDKManager::IsChannels({"vivo", "oppo"}), expected.isOppo);
}

INSTANTIATE_TEST_SUITE_P(Channels, OppoChannel,
                         testing::Values(ChannelCase{"oppo", true, true}, ChannelCase{"cn_oppo_store", true, true},
                                         ChannelCase{"oppo", false, false}, ChannelCase{"huawei", true, false}));

// The second settings file would turn the answer to false if it were worked out again.
// IsSuppportExit does read the new file, so the unchanged true can come only from the kept answer.
TEST_F(PlatformFixture, AChannelAnswerIsKeptForTheRun) {
    Start(R"({"channel": "oppo", "supportsExit": true})");
    EXPECT_TRUE(QV::SDKManager::IsChannels({"oppo"}));
    files.Write("publisher.json", R"({"channel": "oppo", "supportsExit": false})");
    sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
    EXPECT_TRUE(QV::SDKManager::IsChannels({"oppo"}));
    EXPECT_FALSE(QV::SDKManager::IsSuppportExit());
}

// No manager is added here. The feedback is then nullopt, unlike the empty text that a manager
// gives before its file is read. ShowVideo returns without calling back, so a caller must not wait
// for an answer, while ShowInterstitial throws.
TEST(PlatformWithoutAdapter, AnswersWithSafeDefaults) {
    Sandbox sandbox;
    EXPECT_EQ(QV::SDKManager::GetFeedBackInfo(), std::nullopt);
    EXPECT_EQ(QV::SDKManager::GetChannel(), "");
    EXPECT_TRUE(QV::SDKManager::HasVideoLogo());
    EXPECT_TRUE(QV::SDKManager::HasPrivacy());
    EXPECT_TRUE(QV::SDKManager::HasUserAgreement());
    EXPECT_FALSE(QV::SDKManager::IsChannels({"oppo"}));
    EXPECT_FALSE(QV::SDKManager::GetAdState("level_up_qrtv"));
    EXPECT_EQ(QV::SDKManager::PcgMode(), QV::PackageMode::general);
    bool called = false;
    QV::SDKManager::ShowVideo("double_qrtv", [&](bool) { called = true; }, {});
    EXPECT_FALSE(called);
    EXPECT_THROW(QV::SDKManager::ShowInterstitial("activity_win"), std::logic_error);
}

}  // namespace

namespace {

// Both scenes carry the component. The second must not take over Instance(), or callers would
// switch managers halfway through a run; the frame afterwards lets both components run before the
// channel is asked for.
TEST(SDKManagerPlacement, TheFirstFacadeInTheScenesStaysInCharge) {
    Sandbox sandbox;
    AddAllTypes(sandbox.Types());
    engine::Object& first = sandbox.Spawn("SDKManager: {}\n");
    sandbox.Spawn("SDKManager: {}\n");
    EXPECT_EQ(QV::SDKManager::Instance().Get(), first.Get<QV::SDKManager>().Get());
    sandbox.RunFrames(1);
    EXPECT_EQ(QV::SDKManager::GetChannel(), "desktop");
}

}  // namespace
