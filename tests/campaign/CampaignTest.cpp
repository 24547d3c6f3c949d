// The whole game from a new save, as the autoplayer plays it without videos: through the tutorial and the three
// hotels to the last purchase, with the game quit and opened again on the same data folder every twenty minutes of
// play. Nothing may log an error and no guest or worker may get stuck. The pace of it is printed as a table.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Autoplayer;
using playtest::Playtest;

/// Game seconds: one autoplay between two looks, one run of the game between two restarts, and the most a whole
/// campaign may take.
constexpr float kLookSeconds = 5;
constexpr double kRunSeconds = 20 * 60;
constexpr double kMostSeconds = 14 * 3600;
/// A purchase this soon after the one before keeps the player busy.
constexpr double kBusyGap = 60;

/// The current hotel and its level, or none while a hotel loads.
struct Where {
    HotelId hotel = HotelId::None;
    int level = 0;

    static Where Now() {
        const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
        if (!session || !session->IsInitialized() || !session->Data().currentHotel) return {};
        return {session->Data().currentHotel->Id, session->Data().HotelLevel()};
    }
};

/// What one hotel took, in game seconds since the campaign began.
struct HotelPace {
    HotelId hotel = HotelId::None;
    double arrived = 0;
    double left = 0;
    int startLevel = 0;
    double firstLevelUp = -1;
    std::vector<double> purchases;
    float longestServeWait = 0;

    double FirstPurchase() const { return purchases.empty() ? -1 : purchases.front() - arrived; }
    /// The longest the player waited for the next purchase.
    double LongestGap() const {
        double longest = 0, before = arrived;
        for (const double at : purchases) longest = std::max(longest, at - std::exchange(before, at));
        return longest;
    }
    int BusyShare() const {
        if (purchases.empty()) return 0;
        int busy = 0;
        double before = arrived;
        for (const double at : purchases) busy += at - std::exchange(before, at) <= kBusyGap ? 1 : 0;
        return static_cast<int>(100.0 * busy / static_cast<double>(purchases.size()));
    }
};

std::string Minutes(double seconds) {
    return seconds < 0 ? "-" : fmt::format("{}:{:02}", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
}

void Print(const std::vector<HotelPace>& hotels, double played, int restarts) {
    fmt::print("\nCampaign, {} game minutes, {} restarts\n", static_cast<int>(played / 60), restarts);
    fmt::print(
        "| Hotel | Took | First purchase | First level-up | Purchases | Within a minute | Longest gap | "
        "Longest serve |\n|---|---|---|---|---|---|---|---|\n");
    for (const HotelPace& pace : hotels) {
        fmt::print("| {} | {} | {} | {} | {} | {}% | {} | {:.0f} s |\n", engine::EnumName(pace.hotel),
                   Minutes(pace.left - pace.arrived), Minutes(pace.FirstPurchase()),
                   Minutes(pace.firstLevelUp < 0 ? -1 : pace.firstLevelUp - pace.arrived), pace.purchases.size(),
                   pace.BusyShare(), Minutes(pace.LongestGap()), pace.longestServeWait);
    }
}

}  // namespace

TEST(Campaign, TheAutoplayerTakesANewSaveThroughEveryHotelToTheLastPurchase) {
    TempFolder data;
    std::optional<Playtest> game(std::in_place, playtest::PlaytestOptions{.dataFolder = data.Path()});
    std::vector<HotelPace> hotels;
    std::vector<std::string> stuck;
    double played = 0, sinceRestart = 0;
    int restarts = 0;
    bool finished = false;
    while (!finished && played < kMostSeconds) {
        const double before = engine::Time::Now();
        Autoplayer::Result result;
        ASSERT_TRUE(game->Autoplay(kLookSeconds, false, result));
        const double took = engine::Time::Now() - before;
        played += took;
        sinceRestart += took;
        finished = result.finished;
        std::ranges::copy(result.stuck, std::back_inserter(stuck));

        const Where where = Where::Now();
        if (where.hotel != HotelId::None && (hotels.empty() || hotels.back().hotel != where.hotel)) {
            if (!hotels.empty()) {
                hotels.back().left = played;
                fmt::print("Campaign: left {} after {} game minutes\n", engine::EnumName(hotels.back().hotel),
                           static_cast<int>(played / 60));
            }
            hotels.push_back({.hotel = where.hotel, .arrived = played, .startLevel = where.level});
        }
        if (hotels.empty()) continue;
        HotelPace& pace = hotels.back();
        pace.purchases.insert(pace.purchases.end(), result.purchases, played);
        pace.longestServeWait = std::max(pace.longestServeWait, result.longestWait);
        if (pace.firstLevelUp < 0 && where.level > pace.startLevel) pace.firstLevelUp = played;

        if (sinceRestart >= kRunSeconds && !finished) {
            game->Restart();
            sinceRestart = 0;
            ++restarts;
        }
    }
    if (!hotels.empty()) hotels.back().left = played;
    Print(hotels, played, restarts);

    EXPECT_TRUE(finished) << "the campaign did not reach its last purchase in " << played / 3600 << " game hours";
    ASSERT_EQ(hotels.size(), 3u);
    EXPECT_EQ(hotels.back().hotel, HotelId::Hotel_3);
    EXPECT_THAT(stuck, testing::IsEmpty());
    EXPECT_EQ(game->TakeStats().errors, 0);
}
