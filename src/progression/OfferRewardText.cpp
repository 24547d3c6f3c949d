/*
 * Turns the reward text into level and dollar pairs, all or nothing: one bad entry discards the
 * pairs already read. An empty object still gives an empty list, not none.
 */
#include "progression/OfferRewardText.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "progression/BalanceNumbers.h"

namespace OfferRewardText {

std::optional<std::vector<std::pair<int, int>>> Read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        // The ordered variant keeps the text's order; the default one would sort keys as strings,
        // putting "10" before "2".
        const auto json = nlohmann::ordered_json::parse(text);
        if (json.is_null()) return std::nullopt;
        if (!json.is_object()) throw std::invalid_argument("the text is not an object");
        std::vector<std::pair<int, int>> rows;
        for (const auto& [level, dollars] : json.items()) {
            if (!dollars.is_number_integer()) throw std::invalid_argument("the reward of " + level + " is not whole");
            rows.emplace_back(BalanceNumbers::Whole(level), dollars.get<int>());
        }
        return rows;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Problem filling soft offer balance: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace OfferRewardText
