/*
 * Plays the shipped game under three package modes and checks what the cheat panel does in each:
 * in "3" it drops money and switches the ad test mode, in "2" it opens but its money button
 * changes nothing, and in "0" there is neither tag nor panel. Each test calls Start first, because
 * the game does not exist before that and the other helpers reach into its running session. The
 * panel is worked by taps on object paths, and the outcome is read from the wallet, the labels and
 * the SDK.
 */
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "platform/SDKManager.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

/// The shipped game in a build of this package mode, standing in its first hotel.
class TestPanelTest : public testing::Test {
protected:
    void Start(std::string_view packageMode) {
        // Doubled braces are fmt's escape for single ones, so mode "3" gives {"values":
        // {"PackageMode": "3"}}. The file has to be there before the game is built from it.
        settings.Write("publisher.json", fmt::format(R"({{"values": {{"PackageMode": "{}"}}}})", packageMode));
        game.emplace(
            playtest::PlaytestOptions{.dataFolder = data.Path(), .publisherFile = settings.Path() / "publisher.json"});
        ASSERT_TRUE(game->RunUntil([] {
            const auto controller = ServiceLocator<HotelsController>::Get();
            return controller && !controller->IsLoading() && controller->ActiveSession();
        }));
        game->Wait(2);
    }
    static float Dollars() { return ServiceLocator<GameSession>::Get()->Data().wallet->GetValue(Currency::Dollar); }
    /// Counts the bills of instant offers that the player picks up.
    void CountBills() {
        // Other events, and currency changes from another place, pass by uncounted, so ordinary
        // income does not blur the number.
        ServiceLocator<GameSession>::Get()->Events().Listener.Add(&counter, [this](const IEvent& record) {
            const auto* change = record.As<CurrencyChangeEvent>();
            if (change && change->place == "instant_offer") ++bills;
        });
    }

    engine::Tracked counter;
    int bills = 0;
    TempFolder settings;
    TempFolder data;
    // Declared last and so destroyed first, while the folders it runs on and the counter its
    // events reach still exist.
    std::optional<Playtest> game;
};

TEST_F(TestPanelTest, TheTestBuildsPanelDropsAThousandDollarsAndSwitchesTheAdTestMode) {
    Start("3");
    EXPECT_FALSE(game->FindFirst("Cheat/Panel"));
    ASSERT_TRUE(game->Tap("Cheat/Tag"));
    ASSERT_TRUE(game->Until("Cheat/Panel", 1));
    // The label names what a tap would do: here "turn off ads", so ads are live; after the tap it
    // reads "turn on ads".
    EXPECT_EQ(game->Text("Cheat/Panel/Buttons/Ad/Label"), "关闭广告") << "the build runs live ads";

    CountBills();
    const float before = Dollars();
    ASSERT_TRUE(game->Tap("Cheat/Panel/Buttons/Money"));
    ASSERT_TRUE(game->RunUntil([&] { return Dollars() >= before + 1000; }, 10));
    // The wait above ends as soon as the sum is reached; two more seconds let any surplus land, so
    // the exact comparison would catch it.
    game->Wait(2);
    EXPECT_FLOAT_EQ(Dollars(), before + 1000);
    // The thousand comes in 12 to 17 pickups, about 59 to 83 dollars each on average.
    EXPECT_GE(bills, 12);
    EXPECT_LE(bills, 17);

    ASSERT_TRUE(game->Tap("Cheat/Panel/Buttons/Ad"));
    EXPECT_TRUE(QV::SDKManager::TestMode());
    EXPECT_EQ(game->Text("Cheat/Panel/Buttons/Ad/Label"), "打开广告");
    ASSERT_TRUE(game->Tap("Cheat/Panel/Buttons/Ad"));
    EXPECT_FALSE(QV::SDKManager::TestMode()) << "twice leaves the test mode as it was";
    EXPECT_EQ(game->Text("Cheat/Panel/Buttons/Ad/Label"), "关闭广告");

    ASSERT_TRUE(game->Tap("Cheat/Panel/Buttons/Debug"));
    ASSERT_TRUE(game->Tap("Cheat/Panel/Close"));
    game->RunFrames(1);
    EXPECT_FALSE(game->FindFirst("Cheat/Panel"));
}

TEST_F(TestPanelTest, TheMaterialBuildsPanelHasNoHotelToDropMoneyIn) {
    Start("2");
    ASSERT_TRUE(game->Tap("Cheat/Tag"));
    ASSERT_TRUE(game->Until("Cheat/Panel", 1));
    EXPECT_EQ(game->Text("Cheat/Panel/Buttons/Ad/Label"), "打开广告") << "the build simulates its ads";
    const float before = Dollars();
    ASSERT_TRUE(game->Tap("Cheat/Panel/Buttons/Money"));
    // Long enough for dropped money to show in the wallet if there were any.
    game->Wait(3);
    EXPECT_FLOAT_EQ(Dollars(), before);
}

TEST_F(TestPanelTest, AStoreBuildHasNoPanel) {
    Start("0");
    EXPECT_FALSE(game->FindFirst("Cheat/Tag"));
    EXPECT_FALSE(game->FindFirst("Cheat/Panel"));
}

}  // namespace
