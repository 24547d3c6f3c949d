/*
 * Plays the first two hotels by touch and checks how offers open, get declined, get paid and run
 * out. The base fixture writes a publisher file into a temporary folder, starts the game on it and
 * waits for the first hotel; the derived fixtures change the server config or the channel. The
 * tests read results from the game itself (open popups, wallet, badges) and from the SDK's call
 * log on disk, where requests for interstitials are counted. Most boosters and boxes need
 * ReachFirstLevel first, and the waits are in game time.
 */
#include <filesystem>
#include <fstream>

#include "characters/money/Money.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/UIController.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldPin.h"
#include "hotel/zones/ActivateZone.h"
#include "offers/OffersService.h"
#include "offers/TimeOfferInfo.h"
#include "playtest/Playtest.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/CallLog.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

// False while the controller or its session does not exist yet, so it can be polled from the first
// frame. The scene name has to match too, so after a change of hotel the session of the one left
// behind does not count as arrival.
bool InHotel(const std::string& hotel) {
    const auto controller = ServiceLocator<HotelsController>::Get();
    const GameSession* session = controller ? controller->ActiveSession() : nullptr;
    return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
}

/// The first two hotels as they ship, with their offers, played by touch from a new save; videos end well after a
/// second.
class OffersTest : public testing::Test {
protected:
    // The config is pasted into the JSON as it stands and must be a JSON object itself, while the
    // channel is put between quotes. A channel of "oppo" also turns supportsExit to true.
    explicit OffersTest(std::string_view serverConfig = R"({"jg": "120"})", std::string_view channel = "desktop") {
        // Doubled braces come out of fmt as single ones. The bool formats as true or false, which
        // JSON reads as a literal.
        scenes.Write("publisher.json", fmt::format(R"({{"channel": "{}", "supportsExit": {}, "serverConfig": {},
            "video": {{"result": "success", "seconds": 1}}}})",
                                                   channel, channel == "oppo", serverConfig));
        // The publisher file has to be on disk by now, because its path goes into the options the
        // game starts with.
        game.emplace(playtest::PlaytestOptions{.dataFolder = data.Path(),
                                               .publisherFile = scenes.Path() / "publisher.json",
                                               .extraAssetFolders = {scenes.Path()}});
        // A fatal failure in here, during construction, keeps googletest from running the test
        // body.
        Arrive("Hotel_1");
    }

    void Arrive(const std::string& hotel) {
        ASSERT_TRUE(game->RunUntil([&] { return InHotel(hotel); })) << hotel;
        game->Wait(3);
    }
    // Asks the controller directly instead of playing up to the next hotel, then waits until that
    // hotel's scene is the active one.
    void Travel(const std::string& hotel) {
        ServiceLocator<HotelsController>::Get()->LoadHotel(hotel);
        Arrive(hotel);
    }
    // Looked up at each call, so that after Travel the helpers read the session registered then. A
    // hotel must be standing, since the pointer is dereferenced unchecked.
    static GameSession& Session() { return *ServiceLocator<GameSession>::Get(); }
    static float Dollars() { return Session().Data().wallet->GetValue(Currency::Dollar); }
    /// The first hotel reaches its first star level, past which its offers come.
    static void ReachFirstLevel() {
        // Written before the event goes out, so that a listener reading the level already finds 1.
        Session().Data().currentHotel->UpgradeLevel = 1;
        Session().Events().Emit(UpgradeHotelEvent(1, HotelId::Hotel_1));
    }
    // Counts popups that are up, passing over empty entries; those still queued are left to
    // QueuedCount.
    static int OpenPopups(PopupType type) {
        int count = 0;
        for (const auto& popup : UIController::Instance()->Popups().ActivePopups())
            if (popup && popup->GetPopupType() == type) ++count;
        return count;
    }
    /// The interstitials asked for with that placement so far.
    int Interstitials(std::string_view placement) const {
        // Reads the log from its start at each call, so the result is a total for the test and not
        // the number since the last check. A log that does not exist yet gives 0.
        int count = 0;
        std::ifstream file(data.Path() / sdk::CallLog::kFileName);
        for (std::string line; std::getline(file, line);) {
            if (line.find("OpenAd") != std::string::npos && line.find(placement) != std::string::npos) ++count;
        }
        return count;
    }
    bool Active(std::string_view name) const { return game->FindFirst(name) != nullptr; }

    // Declared before the game and so destroyed after it: the folders outlive the game that uses
    // them.
    TempFolder scenes, data;
    // Optional because the publisher file must be written before the game can be built.
    std::optional<Playtest> game;
};

TEST_F(OffersTest, TheMoneyBoxComesAfterTheFirstLevelAndPaysItsRewardOnceForAVideo) {
    ASSERT_TRUE(game->Walk("Places/TutorialEntrance")) << "out on the garden path";
    // Long enough that a box appearing without the star level would show up here.
    game->Wait(40);
    EXPECT_FALSE(Active("MoneyBag")) << "no box before the first star level";
    ReachFirstLevel();
    ASSERT_TRUE(game->RunUntil([&] { return Active("MoneyBag/Zone"); }, 60));

    const auto walked = game->Walk("MoneyBag/Zone");
    // Taken before the assertion so that a failed walk reports where the player and the box stood.
    const engine::Vec3 at = game->FindFirst("Player")->Position(), box = game->FindFirst("MoneyBag/Zone")->Position();
    ASSERT_TRUE(walked) << walked.error << " " << at.x << "," << at.z << " box " << box.x << "," << box.z;
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 1; }, 5));
    // Filled again while its popup is up, the box asks for no second popup.
    game->FindFirst("MoneyBag/Zone")->Get<ActivateZone>()->OnComplete();
    game->RunFrames(2);
    EXPECT_EQ(OpenPopups(PopupType::OfferPopup), 1);
    EXPECT_EQ(UIController::Instance()->Popups().QueuedCount(), 0u);
    const std::string reward = game->Text("OfferPopup/Panel/Content/Short/Amount");
    EXPECT_EQ(reward.front(), '+');

    ASSERT_TRUE(game->Tap("OfferPopup/Close"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 0; }, 3));
    EXPECT_TRUE(Active("MoneyBag/Zone")) << "a declined box stays";
    EXPECT_EQ(Interstitials("level_fail"), 1);

    // The player still stands at the box after closing the popup, so it walks off and comes back
    // to enter the zone afresh.
    ASSERT_TRUE(game->Walk("Places/TutorialEntrance"));
    ASSERT_TRUE(game->Walk("MoneyBag/Zone"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 1; }, 5));
    const float before = Dollars();
    // Drops the plus sign: "+50" gives 50.
    const float paid = std::stof(reward.substr(1));
    ASSERT_TRUE(game->Tap("OfferPopup/Panel/Content/Watch"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 0; }, 5));
    EXPECT_FALSE(Active("MoneyBag/Zone")) << "a taken box goes";
    ASSERT_TRUE(game->RunUntil([&] { return Dollars() >= before + paid; }, 10)) << Dollars() - before;
    // The wait above ends as soon as enough has come in. Two more seconds let late bills land, so
    // the exact comparison also catches a reward paid twice.
    game->Wait(2);
    EXPECT_FLOAT_EQ(Dollars(), before + paid) << "the bills of the box keep their face value";
    // Still the one from declining: taking the box for a video asks for no further interstitial.
    EXPECT_EQ(Interstitials("level_fail"), 1);
}

TEST_F(OffersTest, ABoosterDeclinedThenBoughtRunsOnInTheNextHotel) {
    EXPECT_FALSE(Active("Boosters/Income/Offered"));
    ReachFirstLevel();
    ASSERT_TRUE(game->RunUntil([&] { return Active("Boosters/Income/Offered"); }, 2));
    EXPECT_TRUE(Active("Boosters/Workers/Offered"));
    EXPECT_TRUE(Active("Boosters/Guests/Offered"));
    game->Wait(1);  // the badges slide in

    ASSERT_TRUE(game->Tap("Boosters/Income/Offered"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 1; }, 2));
    game->Wait(1);
    EXPECT_EQ(game->Text("OfferPopup/Panel/Content/TextFront/Reward"), "x2");
    EXPECT_EQ(game->Text("OfferPopup/Panel/Content/Time/Text"), "2 min");
    ASSERT_TRUE(game->Tap("OfferPopup/Close"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 0; }, 3));
    EXPECT_EQ(Interstitials("game_win"), 1);
    EXPECT_TRUE(Active("Boosters/Income/Offered"));
    // Opening and declining must leave the income as it was; it doubles after the video below.
    EXPECT_FLOAT_EQ(Money::ValueScaler(), 1);

    ASSERT_TRUE(game->Tap("Boosters/Income/Offered"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 1; }, 2));
    game->Wait(1);
    ASSERT_TRUE(game->Tap("OfferPopup/Panel/Content/Watch"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 0; }, 5));
    EXPECT_TRUE(Active("Boosters/Income/Running"));
    EXPECT_FALSE(Active("Boosters/Income/Offered"));
    EXPECT_FLOAT_EQ(Money::ValueScaler(), 2) << "with no bill lying about, the booster still doubles the next";
    EXPECT_TRUE(Money::IsSpecialSkinUsed());

    Travel("Hotel_2");
    EXPECT_TRUE(Active("Boosters/Income/Running")) << "the running badge, and the other two offered";
    EXPECT_FALSE(Active("Boosters/Income/Offered"));
    EXPECT_TRUE(Active("Boosters/Workers/Offered"));
    EXPECT_FLOAT_EQ(Money::ValueScaler(), 2);
    const std::string left = game->Text("Boosters/Income/Running/Body/TimerBack/Text");
    // Compared as text, which orders times correctly because minutes and seconds have two digits
    // each: "01:53" lies between "01:40" and "02:00". So under 20 s of the two minutes may have
    // passed, the trip included.
    EXPECT_GT(left, "01:40");
    EXPECT_LT(left, "02:00");
    const auto kept = ServiceLocator<OffersService>::Get()->GetOfferTypes<TimeLimitedOfferType>();
    // A second entry here would mean that arriving in the new hotel added another booster beside
    // the one carried over.
    EXPECT_EQ(kept.size(), 1u) << "one booster of each type";

    // The booster lasts 2 minutes and has already run for a while, so a full 120 s outlasts what
    // is left.
    game->Wait(120);
    EXPECT_TRUE(Active("Boosters/Income/Offered")) << "offered again once its time is up";
    EXPECT_FALSE(Active("Boosters/Income/Running"));
    EXPECT_FLOAT_EQ(Money::ValueScaler(), 1);
    EXPECT_FALSE(Money::IsSpecialSkinUsed());
}

/// The carrier's channel, whose offers show their interstitial as they open.
class OppoOffersTest : public OffersTest {
protected:
    OppoOffersTest() : OffersTest(R"({"jg": "120"})", "oppo") {}
};

// Here the interstitial follows the opening, while on the desktop channel it follows the decline.
// The count is 0 when the popup appears and 1 after 0.6 s, a tenth past the half second, and
// closing adds none.
TEST_F(OppoOffersTest, ABoostersInterstitialComesHalfASecondAfterItsPopupAndNoneAfterDeclining) {
    ReachFirstLevel();
    ASSERT_TRUE(game->RunUntil([&] { return Active("Boosters/Workers/Offered"); }, 2));
    game->Wait(1);
    ASSERT_TRUE(game->Tap("Boosters/Workers/Offered"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::OfferPopup) == 1; }, 2));
    EXPECT_EQ(Interstitials("game_win"), 0);
    game->Wait(0.6f);
    EXPECT_EQ(Interstitials("game_win"), 1);
    ASSERT_TRUE(game->Tap("OfferPopup/Close"));
    game->Wait(1);
    EXPECT_EQ(Interstitials("game_win"), 1);
    EXPECT_TRUE(Active("Boosters/Workers/Offered"));
}

/// The platform's server answers with an interval of 8 s between automatic offers.
class AutoOfferTest : public OffersTest {
protected:
    // The interval is a string in the JSON, as in the base fixture's default of "120".
    AutoOfferTest() : OffersTest(R"({"jg": "8"})") {}
};

TEST_F(AutoOfferTest, TheAutomaticOfferComesInEveryHotelAndPaysAFifthWithoutTheVideo) {
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::AutoOfferPopup) == 1; }, 20));
    game->Wait(1);
    const std::string small = game->Text("AutoOfferPopup/Panel/Content/Reward/Amount");
    // the world still shows through the dim, which fades in to its own alpha
    EXPECT_NEAR(game->FindFirst("AutoOfferPopup/Dim")->Get<engine::Image>()->GetColor().a, 0.8f, 0.01f);
    // Held across the popup, so that the same marker is checked behind it and again after it has
    // closed.
    const engine::Ref<engine::WorldPin> price = game->FindFirst("Pad/Ui/Price")->Get<engine::WorldPin>();
    EXPECT_TRUE(price->IsBehind()) << "the world's markers hide under the popup";
    game->Wait(3);  // until "No thanks" has faded in
    const float before = Dollars();
    ASSERT_TRUE(game->Tap("AutoOfferPopup/NoThanks"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::AutoOfferPopup) == 0; }, 3));
    game->Wait(0.1f);
    EXPECT_FALSE(price->IsBehind());
    EXPECT_EQ(Interstitials("active_plaqueA"), 1);
    ASSERT_TRUE(game->RunUntil([&] { return Dollars() >= before + std::stof(small); }, 10)) << small;

    Travel("Hotel_2");
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::AutoOfferPopup) == 1; }, 20))
        << "the next hotel's controller brings it again";
    game->Wait(1);
    // The label shows the part paid without the video, so the video's reward is five times it: 20
    // shown means 100.
    const float full = std::stof(game->Text("AutoOfferPopup/Panel/Content/Reward/Amount")) * 5;
    const float beforeVideo = Dollars();
    ASSERT_TRUE(game->Tap("AutoOfferPopup/Panel/Content/Watch"));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::AutoOfferPopup) == 0; }, 5));
    // Rounding in the label would grow fivefold in the product, hence 5 dollars of slack: for 100,
    // a gain of 95 is enough.
    ASSERT_TRUE(game->RunUntil([&] { return Dollars() >= beforeVideo + full - 5; }, 10));
    // The count covers both hotels, so the 1 is the decline in the first and the video added none.
    EXPECT_EQ(Interstitials("active_plaqueA"), 1);

    // Closed without an answer, it pays as declined, and comes again.
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::AutoOfferPopup) == 1; }, 20));
    const float beforeClose = Dollars();
    UIController::Instance()->Popups().CloseAll();
    // Uses the amount of the offer before, as this one's label was not read.
    ASSERT_TRUE(game->RunUntil([&] { return Dollars() >= beforeClose + full / 5; }, 10));
    ASSERT_TRUE(game->RunUntil([] { return OpenPopups(PopupType::AutoOfferPopup) == 1; }, 20));
}

}  // namespace
