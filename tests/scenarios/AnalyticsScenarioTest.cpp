/*
 * Plays the shipped game in a temporary data folder and checks which analytics calls it records as
 * events are emitted in one hotel and then in the next. Events go in through the active session's
 * bus, and results are read back from the call log on disk, so the whole path between the two is
 * exercised.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/boot/HotelsController.h"
#include "core/events/CoreEvents.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "playtest/Playtest.h"
#include "sdk/CallLog.h"
#include "support/Sandbox.h"

namespace {

using nlohmann::json;
using playtest::Playtest;

bool InHotel(const std::string& hotel) {
    const auto controller = ServiceLocator<HotelsController>::Get();
    const GameSession* session = controller ? controller->ActiveSession() : nullptr;
    return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
}

// Reads the log from its start on each call, one JSON object per line, so the result holds the
// arguments of each matching call so far, oldest first.
std::vector<json> Calls(const std::filesystem::path& data, std::string_view name) {
    std::vector<json> found;
    std::ifstream file(data / sdk::CallLog::kFileName);
    for (std::string line; std::getline(file, line);) {
        json call = json::parse(line);
        if (call["call"] == name) found.push_back(call["args"]);
    }
    return found;
}

}  // namespace

TEST(AnalyticsScenario, EachHotelsSessionReportsToThePublisherWhileItsHotelStands) {
    TempFolder data;
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
    GameEventSystem* firstBus = &ServiceLocator<GameSession>::Get()->Events();
    firstBus->Emit(StaffEvent());
    // Four changes of 5, with third arguments 10, 15, 20 and 25, are expected as a single income
    // call whose first argument is their sum, 20.
    for (int bill = 0; bill < 4; ++bill)
        firstBus->Emit(CurrencyChangeEvent("reception", 5, 10.0f + 5 * bill, Currency::Dollar));
    game.RunFrames(30);
    EXPECT_EQ(Calls(data.Path(), "trackLevelCompleted"), std::vector<json>{json({1, 0})});
    EXPECT_EQ(Calls(data.Path(), "trackLevelStarted"), std::vector<json>{json{2}});
    EXPECT_EQ(Calls(data.Path(), "trackSoftIncome"), std::vector<json>{json({20, 10, "reception"})});

    ServiceLocator<HotelsController>::Get()->LoadHotel("Hotel_2");
    ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_2"); }));
    // The bus is fetched again because firstBus belongs to the first hotel's session.
    ServiceLocator<GameSession>::Get()->Events().Emit(StaffEvent());
    EXPECT_EQ(Calls(data.Path(), "trackLevelCompleted").back(), json({2, 0})) << "the level counts on across hotels";
}
