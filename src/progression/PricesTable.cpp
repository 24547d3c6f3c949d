/*
 * Overwrites unlock prices in the balance rows from a JSON text, in two passes. The first parses
 * the whole text into plain records and checks its shape; the second finds each hotel's row, then
 * each item's entry, and hands both to `ApplyPrices`. Hotels and items without a match are passed
 * over silently.
 */
#include "progression/PricesTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/data/IdWords.h"
#include "engine/base/Log.h"

namespace {

constexpr std::string_view kFailure = "Problem filling prices: ";

struct PricesInfo {
    std::string id;
    std::vector<int> prices;
};

struct HotelPrices {
    HotelId hotel;
    std::vector<PricesInfo> items;
};

std::vector<PricesInfo> ReadItems(const nlohmann::ordered_json& list, const std::string& hotel) {
    if (!list.is_array()) throw std::invalid_argument("the prices of " + hotel + " are not a list");
    std::vector<PricesInfo> items;
    for (const auto& item : list) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string() || !item.contains("prices") ||
            !item["prices"].is_array()) {
            throw std::invalid_argument("an item of " + hotel + " lacks its id or its prices");
        }
        // The reference stays valid while the prices are added, since `items` does not grow again
        // until the next round.
        PricesInfo& info = items.emplace_back(item["id"].get<std::string>());
        for (const auto& price : item["prices"]) {
            if (!price.is_number_integer()) throw std::invalid_argument("a price of " + info.id + " is not whole");
            info.prices.push_back(price.get<int>());
        }
    }
    return items;
}

// Read whole before anything changes, so that a text of the wrong shape leaves every row as the asset gave it.
std::vector<HotelPrices> Read(const nlohmann::ordered_json& json) {
    if (!json.is_object()) throw std::invalid_argument("the text is not an object");
    std::vector<HotelPrices> hotels;
    for (const auto& [name, list] : json.items()) {
        // A name that gives `None` is skipped before its list is looked at, so a malformed list
        // under it does not reject the text.
        const HotelId hotel = HotelIdExtends::FromString(HotelId::None, name);
        if (hotel != HotelId::None) hotels.push_back({hotel, ReadItems(list, name)});
    }
    return hotels;
}

// Only the entry's id is lowered, so an id in the text that has capitals finds nothing. The first
// matching entry takes the prices.
void ApplyHotel(const HotelPrices& prices, RemoteData& row) {
    for (const PricesInfo& item : prices.items) {
        const auto entry = std::ranges::find_if(
            row.roomUnlockData, [&](const CostData& data) { return IdWords::Lower(data.Id) == item.id; });
        if (entry != row.roomUnlockData.end()) PricesTable::ApplyPrices(*entry, item.prices);
    }
}

}  // namespace

namespace PricesTable {

void Apply(std::string_view text, std::vector<RemoteData>& rows) {
    if (text.empty()) return;
    std::vector<HotelPrices> hotels;
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        if (json.is_null()) return;
        hotels = Read(json);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(kFailure) + error.what());
        return;
    }
    // An entry that cannot be priced ends this pass: what was already written stays, and the
    // hotels after it keep their asset prices.
    try {
        for (const HotelPrices& prices : hotels) {
            const auto row = std::ranges::find(rows, prices.hotel, &RemoteData::Id);
            if (row != rows.end()) ApplyHotel(prices, *row);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(kFailure) + error.what());
    }
}

// Takes the list by value because it may pad it.
void ApplyPrices(CostData& entry, std::vector<int> prices) {
    std::vector<Cost>& costs = entry.costs;
    // Zeros go in front, so the given prices land on the last levels: three levels with prices 50,
    // 80 become 0, 50, 80.
    if (prices.size() < costs.size()) prices.insert(prices.begin(), costs.size() - prices.size(), 0);
    // Two levels with prices 10, 20, 30 gain a third, whose 0 the loop below replaces with 30. An
    // entry without levels stays empty, having no currency to copy.
    if (!costs.empty() && costs.size() < prices.size()) {
        if (costs.front().Price.empty())
            throw std::invalid_argument("the first level of " + entry.Id + " has no price");
        const Currency currency = costs.front().Price.front().currency;
        costs.resize(prices.size(), CostOf({currency, 0}));
    }
    for (std::size_t level = 0; level < costs.size(); ++level) {
        if (costs[level].Price.empty()) throw std::invalid_argument("a level of " + entry.Id + " has no price");
        costs[level].Price.front().value = static_cast<float>(prices[level]);
    }
}

}  // namespace PricesTable
