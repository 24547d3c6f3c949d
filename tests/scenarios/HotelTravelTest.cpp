/*
 * Drives travel between hotels, collecting an absent hotel's earnings from the map, and rewarded
 * videos, in the shipped game under per-test publisher settings. Each test builds a Game, waits
 * until the first hotel is active, then acts through the controller, the interface or the ad kit
 * and waits for the outcome.
 */
#include <fstream>

#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/storage/DateText.h"
#include "playtest/Playtest.h"
#include "sdk/LumKit.h"
#include "sdk/Publisher.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

// True once loading is over and the active session's scene is the named one. Comparing the name
// matters during travel, since a session of the hotel being left must not end the wait for the
// next.
bool InHotel(const std::string& hotel) {
    const auto controller = ServiceLocator<HotelsController>::Get();
    const GameSession* session = controller ? controller->ActiveSession() : nullptr;
    return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
}

/// The game on the shipped assets with these publisher settings laid over the shipped ones.
struct Game {
    explicit Game(std::string_view publisher) {
        // The temporary stream closes at the end of this statement, so the settings are fully on
        // disk before the game starts below.
        std::ofstream(files.Path() / "publisher.json") << publisher;
        game.emplace(
            playtest::PlaytestOptions{.dataFolder = data.Path(), .publisherFile = files.Path() / "publisher.json"});
    }
    TempFolder data, files;
    // Optional so that construction can wait for the settings file. Declared after the folders, it
    // is destroyed before them, and the game never outlives its files.
    std::optional<Playtest> game;
};

}  // namespace

TEST(HotelTravel, TheGameGoesToTheSecondHotelAndBack) {
    Game run("{}");
    Playtest& game = *run.game;
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
    ServiceLocator<HotelsController>::Get()->LoadHotel("Hotel_2");
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_2"); }));
    EXPECT_EQ(ServiceLocator<GameSession>::Get()->HotelIdEventSign(), "B");
    ServiceLocator<HotelsController>::Get()->LoadHotel("Hotel_1");
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
    EXPECT_EQ(ServiceLocator<GameSession>::Get()->HotelIdEventSign(), "A");
}

TEST(HotelTravel, TheMapCollectsWhatTheHotelLeftBehindEarnedAndTakesThePlayerThere) {
    Game run(R"({"video": {"result": "success", "seconds": 1}})");
    Playtest& game = *run.game;
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
    GameData& data = ServiceLocator<GameSession>::Get()->Data();
    data.UnlockHotel(HotelId::Hotel_2);
    ServiceLocator<HotelsController>::Get()->LoadHotel("Hotel_2");
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_2"); }));
    // Going back makes the second hotel the one that is away, which is what the map collects from.
    // The save data edited below is the same object throughout.
    ServiceLocator<HotelsController>::Get()->LoadHotel("Hotel_1");
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
    // The second hotel has a receptionist and a rented room, and was left a day ago: it has earned up to its cap.
    HotelData& away = *data.savedGameData->FindHotel(HotelId::Hotel_2);
    away.unlockConcierge = {ConciergeId::Reception_1};
    away.UpgradeRoom("Zone_1.Room_01", 1, 0);
    // Overwrites the time that the short trip above left behind, so that the absence counts as 24
    // hours.
    away.TimeHotelWasLeft = DateText::ToJson(engine::Time::UtcNow() - std::chrono::hours(24));
    game.Wait(4);  // an auto-save ends the time away, and the map button looks

    // Read after the wait, so that the difference checked below covers just the collection: a
    // balance of 500 must become 3500.
    const float before = data.wallet->GetValue(Currency::Dollar);
    ASSERT_TRUE(game.Until("Buttons/Map/Dot"));
    ASSERT_TRUE(game.Tap("Buttons/Map"));
    ASSERT_TRUE(game.Until("Hotel_2/Body/Unlocked/Bounce/Collect"));
    game.Wait(0.5f);
    ASSERT_TRUE(game.Tap("Hotel_2/Body/Unlocked/Bounce/Collect"));
    game.Wait(2);
    EXPECT_FLOAT_EQ(data.wallet->GetValue(Currency::Dollar), before + 3000);
    EXPECT_FALSE(game.FindFirst("Buttons/Map/Dot"));

    ASSERT_TRUE(game.Tap("Hotel_2/Body/Picture"));
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_2"); }));
    EXPECT_EQ(game.TakeStats().errors, 0);
}

// Each case starts a new game, because the settings file is written before launch. In the last
// case the video would succeed after 5 seconds, but it is closed after two frames and so must give
// no reward.
TEST(HotelTravel, ARewardedVideoEndsAsThePublisherSettingsSay) {
    struct Case {
        std::string_view settings;
        bool closeEarly;
        bool rewarded;
    };
    const Case cases[] = {
        {R"({"video": {"result": "success", "seconds": 1}})", false, true},
        {R"({"video": {"result": "failed", "seconds": 1}})", false, false},
        {R"({"video": {"result": "notReady"}})", false, false},
        {R"({"video": {"result": "success", "seconds": 5}})", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Game run(c.settings);
        Playtest& game = *run.game;
        ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
        // Stays empty until the callback runs, which tells a video that has not ended yet from one
        // that ended without a reward.
        std::optional<bool> result;
        LumKit::showRewarded("double_qrtv", [&](bool finished) { result = finished; });
        if (c.closeEarly) {
            game.RunFrames(2);
            auto& cards = sdk::Publisher::Get().Cards();
            // Stops the test here if no card has opened, as front() needs at least one.
            ASSERT_FALSE(cards.Cards().empty());
            EXPECT_TRUE(cards.Close(cards.Cards().front().id));
        }
        // The limit of 10 leaves room for the longest configured video, 5 seconds.
        ASSERT_TRUE(game.RunUntil([&] { return result.has_value(); }, 10));
        EXPECT_EQ(*result, c.rewarded);
    }
}
