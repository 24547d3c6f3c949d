/*
 * Checks the names and arguments of the statistics events as the publisher records them.
 */
#include "platform/PlatformFixture.h"

namespace {

using nlohmann::json;

// The loading event comes from the start itself, and the second HomeEvents call adds nothing, so
// five sends leave four records. A level start goes out as "L_" and the level.
TEST_F(PlatformFixture, LoadingAndHomeEventsGoOutOncePerRun) {
    Start();
    QV::SDKManager::HomeEvents();
    QV::SDKManager::HomeEvents();
    QV::SDKManager::StartLevelEvents("3");
    QV::SDKManager::CustomEvents("self_Upgrade", {{"playerlevel", "102"}});
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0]["args"], json::parse(R"(["app_loading_show"])"));
    EXPECT_EQ(calls[1]["args"], json::parse(R"(["app_home_show"])"));
    EXPECT_EQ(calls[2]["args"], json::parse(R"(["L_3"])"));
    EXPECT_EQ(calls[3]["args"], json::parse(R"(["self_Upgrade", {"playerlevel": "102"}])"));
}

// The first value of a repeated key is kept: "rooms" goes out as "1", and the repeat is reported
// as an error.
TEST_F(PlatformFixture, ACustomEventThatNamesAKeyTwiceStillGoesOut) {
    Start();
    ExpectError("names \"rooms\" twice");
    QV::SDKManager::CustomEvents("self_Room", {{"rooms", "1"}, {"rooms", "2"}});
    EXPECT_EQ(Calls().back()["args"], json::parse(R"(["self_Room", {"rooms": "1"}])"));
}

}  // namespace
