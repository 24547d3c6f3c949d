#include <nlohmann/json.hpp>
#include <string>

#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Wallet.h"
#include "core/save/SavedGameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

/// The first place where two JSON texts part, as a JSON pointer, or empty when they are equal.
std::string FirstDifference(const nlohmann::json& stored, const nlohmann::json& live, const std::string& at = "") {
    if (stored.type() != live.type()) return at.empty() ? "/" : at;
    if (stored.is_object()) {
        for (const auto& [key, value] : live.items()) {
            if (!stored.contains(key)) return at + "/" + key;
            if (auto found = FirstDifference(stored[key], value, at + "/" + key); !found.empty()) return found;
        }
        return stored.size() == live.size() ? "" : at + "/(a key too many)";
    }
    if (stored.is_array()) {
        for (std::size_t i = 0; i < std::min(stored.size(), live.size()); ++i) {
            if (auto found = FirstDifference(stored[i], live[i], at + "/" + std::to_string(i)); !found.empty())
                return found;
        }
        return stored.size() == live.size() ? "" : at + "/(length)";
    }
    return stored == live ? "" : at;
}

}  // namespace

// The wallet reaches the store the moment it changes and the saved record at the next save, and one flush writes
// both. So every change to the record must leave it dirty until it is saved: a change that did not would let a flush
// keep money spent without the purchase it bought.
TEST(Saving, EveryChangeToTheRecordWaitsForTheNextSave) {
    TempFolder data;
    Playtest game(playtest::PlaytestOptions{.dataFolder = data.Path()});
    ASSERT_TRUE(game.RunUntil([] {
        const auto controller = ServiceLocator<HotelsController>::Get();
        return controller && controller->ActiveSession() && !controller->IsLoading();
    }));
    GameData& gameData = ServiceLocator<GameSession>::Get()->Data();
    int purchases = 0;
    int checked = 0;
    constexpr int kStep = 2;
    for (int second = 0; second < 300; second += kStep) {
        playtest::Autoplayer::Result result;
        ASSERT_TRUE(game.Autoplay(kStep, false, result));
        purchases += result.purchases;
        if (gameData.IsDirty) continue;
        const auto stored = game.Pref(std::string(SavedGameData::kKey));
        ASSERT_TRUE(stored && std::holds_alternative<std::string>(*stored));
        const std::string difference = FirstDifference(nlohmann::json::parse(std::get<std::string>(*stored)),
                                                       nlohmann::json::parse(WriteJson(*gameData.savedGameData)));
        ASSERT_EQ(difference, "") << "changed without being marked for saving, at " << second << " s of play";
        ++checked;
        if (result.finished) break;
    }
    EXPECT_GE(purchases, 5);
    EXPECT_GT(checked, 50);
    EXPECT_EQ(game.TakeStats().errors, 0);
}
