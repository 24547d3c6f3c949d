/*
 * Loads publisher settings from the shipped file, from an override laid over it and from faulty
 * files, and checks what remains. The rule behind most cases is that a bad entry costs only
 * itself: it is reported with file and key, its earlier value stays, and the good entries beside
 * it still arrive. The last test follows the app key through loading, start and tracking, and
 * searches both the log and the call record for it.
 */
#include "sdk/LumKit.h"
#include "sdk/Publisher.h"
#include "sdk/PublisherSettings.h"
#include "support/Sandbox.h"

namespace {

using sdk::PublisherSettings;
using testing::ElementsAre;
using testing::Pair;

class PublisherSettingsTest : public testing::Test {
protected:
    // Writes the text as it is, so a test can also pass one that is not valid JSON.
    PublisherSettings LoadWith(std::string_view text) {
        files.Write("override.json", text);
        return PublisherSettings::Load(OverridePath());
    }
    std::filesystem::path OverridePath() const { return files.Path() / "override.json"; }

    Sandbox sandbox;
    TempFolder files;
};

TEST_F(PublisherSettingsTest, TheShippedFileGivesTheDefaults) {
    const PublisherSettings settings = PublisherSettings::Load();
    EXPECT_EQ(settings.appKey, "qbnvrwo");
    EXPECT_EQ(settings.channel, "desktop");
    EXPECT_EQ(settings.values.at("PackageMode"), "0");
    // The server configuration can be absent, so this is asserted before it is dereferenced.
    ASSERT_TRUE(settings.serverConfig);
    // ElementsAre also fails on additional entries, so this is the whole map.
    EXPECT_THAT(*settings.serverConfig, ElementsAre(Pair("jg", "120")));
    EXPECT_FALSE(settings.supportsExit);
    EXPECT_FALSE(settings.moreGames);
    EXPECT_EQ(settings.video.result, PublisherSettings::VideoResult::success);
    EXPECT_EQ(settings.video.seconds, 3);
    EXPECT_FALSE(settings.video.playAgain);
    EXPECT_FALSE(settings.placeholders);
    // The game settings are kept as JSON text and are only turned into values by
    // LumKitGameConfig::FromJson.
    EXPECT_EQ(settings.gameSettings, "{}");
}

TEST_F(PublisherSettingsTest, AFileIsMergedKeyByKey) {
    const PublisherSettings settings = LoadWith(R"({
        "channel": "oppo_cn",
        "values": {"PackageMode": "3"},
        "video": {"result": "failed"},
        "game_settings": {"isVipEnabled": 0},
        "serverConfig": null
    })");
    EXPECT_EQ(settings.channel, "oppo_cn");
    EXPECT_EQ(settings.values.at("PackageMode"), "3");
    // Nested objects are merged as well: naming PackageMode replaces that one value and not the
    // whole of "values".
    EXPECT_EQ(settings.values.at("Privacy"), "1") << "the shipped values that the file does not name stay";
    EXPECT_EQ(settings.video.result, PublisherSettings::VideoResult::failed);
    EXPECT_EQ(settings.video.seconds, 3);
    // An explicit null takes the shipped configuration away, whereas leaving the key out would
    // keep it.
    EXPECT_FALSE(settings.serverConfig);
    EXPECT_EQ(LumKitGameConfig::FromJson(settings.gameSettings).isVipEnabled, 0);
}

// The contents of a faulty file, and the part of the error line that must follow the file's path.
struct FaultCase {
    std::string text;
    std::string error;
};

class PublisherSettingsFault : public PublisherSettingsTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(PublisherSettingsFault, IsReportedWithFileAndKeyAndLosesNothingElse) {
    // Each faulty file also sets a good channel, which must still arrive.
    const FaultCase& fault = GetParam();
    // ExpectError looks for a part of the line, so the path and the key are fixed here while the
    // rest of the wording stays free.
    ExpectError(fmt::format("{}: {}", OverridePath().string(), fault.error));
    const PublisherSettings settings = LoadWith(fault.text);
    EXPECT_EQ(settings.channel, "huawei");
    EXPECT_EQ(settings.appKey, "qbnvrwo");
    // The same checks run for every case, so they cover the key that the case spoils as well as
    // those it leaves alone. With "seconds" at -1, for example, the shipped 3 must remain.
    EXPECT_EQ(settings.video.seconds, 3);
    EXPECT_EQ(settings.video.result, PublisherSettings::VideoResult::success);
    EXPECT_EQ(settings.values.at("PackageMode"), "0");
    EXPECT_EQ(LumKitGameConfig::FromJson(settings.gameSettings).inactivitySec, 20);
}

// The cases cover wrong types, numbers out of range (-1 seconds, or 1e12, which is beyond a 32-bit
// int), an unknown word, a malformed app key and a key that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Faults, PublisherSettingsFault,
    testing::Values(FaultCase{R"({"channel": "huawei", "video": {"seconds": "three"}})", "'video.seconds'"},
                    FaultCase{R"({"channel": "huawei", "video": {"seconds": -1}})", "'video.seconds'"},
                    FaultCase{R"({"channel": "huawei", "video": {"result": "maybe"}})", "'video.result'"},
                    FaultCase{R"({"channel": "huawei", "video": 3})", "'video'"},
                    FaultCase{R"({"channel": "huawei", "values": {"PackageMode": 3}})", "'values.PackageMode'"},
                    FaultCase{R"({"channel": "huawei", "appKey": "TOOLONGKEY"})", "'appKey'"},
                    FaultCase{R"({"channel": "huawei", "supportsExit": "yes"})", "'supportsExit'"},
                    FaultCase{R"({"channel": "huawei", "game_settings": {"inactivitySec": "ten"}})",
                              "'game_settings.inactivitySec'"},
                    FaultCase{R"({"channel": "huawei", "game_settings": {"inactivitySec": 1e12}})",
                              "'game_settings.inactivitySec'"},
                    FaultCase{R"({"channel": "huawei", "chanel": "oppo"})", "'chanel' is not a known key"}));

TEST_F(PublisherSettingsTest, AFileThatDoesNotParseLeavesTheShippedSettings) {
    ExpectError(fmt::format("{}: not a JSON object", OverridePath().string()));
    // The text breaks off after the comma. The channel before the break is complete, yet it is not
    // taken over: a file that does not parse counts for nothing.
    const PublisherSettings settings = LoadWith(R"({"channel": "huawei",)");
    EXPECT_EQ(settings.channel, "desktop");
    EXPECT_EQ(settings.values.at("PackageMode"), "0");
}

TEST_F(PublisherSettingsTest, AMissingFileIsReported) {
    ExpectError("nowhere.json: cannot be read");
    EXPECT_EQ(PublisherSettings::Load(files.Path() / "nowhere.json").channel, "desktop");
}

TEST(PublisherSettings, AFaultyShippedFileIsReportedToo) {
    // Load without a path reads publisher.json from the assets, so the faulty text is laid there
    // instead of in an override.
    Sandbox faulty({{"publisher.json", R"({"channel": 5, "moreGames": true})"}});
    ExpectError("publisher.json: 'channel' should be a text");
    const PublisherSettings settings = PublisherSettings::Load();
    EXPECT_EQ(settings.channel, "desktop");
    EXPECT_TRUE(settings.moreGames);
}

TEST_F(PublisherSettingsTest, TheAppKeyNeverReachesTheLogOrTheCallRecord) {
    constexpr std::string_view kKey = "zqxjkvw";
    std::vector<std::string> lines;
    // SetSink hands back the sink it replaces. An empty one is set first to get hold of the old
    // one, which the new sink then calls, so that ExpectError still sees the lines.
    auto previous = engine::Log::SetSink({});
    engine::Log::SetSink([&](engine::Log::Level level, std::string_view text) {
        lines.emplace_back(text);
        previous(level, text);
    });
    // Doubled braces are fmt's escape for single ones. The key stands both at the top and inside
    // the game settings, so either place could carry it into the output.
    files.Write("override.json", fmt::format(R"({{"appKey": "{}", "game_settings": {{"appKey": "{}"}}}})", kKey, kKey));
    sdk::Publisher::UseSettingsFile(OverridePath());
    LumKitApp::init();
    ASSERT_TRUE(sandbox.RunUntil([] { return LumKit::isInitialized(); }, 1));
    LumKit::trackEvent("shop");
    // Shows that the key really was loaded; otherwise the searches below would find nothing
    // whatever the code did.
    EXPECT_EQ(sdk::Publisher::Get().Settings().appKey, kKey);

    // A wrong key is reported without quoting it.
    files.Write("override.json", R"({"appKey": "Secret1"})");
    // "Secret1" has the right length, but its capital and its digit make it invalid.
    ExpectError("'appKey' should be seven lower-case letters");
    sdk::Publisher::UseSettingsFile(OverridePath());
    engine::Log::SetSink(previous);

    for (const std::string& line : lines) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    for (const std::string& line : lines) EXPECT_EQ(line.find("Secret1"), std::string::npos) << line;
    std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
    const std::string record((std::istreambuf_iterator<char>(file)), {});
    // The event has to be found first, since an empty or absent record would pass the next check
    // too.
    EXPECT_NE(record.find("shop"), std::string::npos);
    EXPECT_EQ(record.find(kKey), std::string::npos);
}

}  // namespace
