/*
 * Overwrites fields of the hotels' balance rows with values from a JSON object whose keys are
 * section names and whose values are lists of rows. Apply parses the text, indexes the hotels by
 * name and matches each key against kSections; ApplySection then turns the rows into texts and
 * runs the section's function on each one. Column 0 names the hotel, and the later columns mean
 * what that section says. Errors are logged, never thrown to the caller. VIP tips have no field in
 * a hotel's row, so they are collected by name and returned.
 */
#include "progression/CustomBalanceTable.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"
#include "progression/BalanceNumbers.h"

namespace {

using BalanceNumbers::Decimal;
using BalanceNumbers::Whole;
using Row = std::vector<std::string>;
using Rows = engine::OrderedMap<std::string, RemoteData*>;

/// What one row of a section works on: its texts after the hotel's name, and that hotel's balance row.
struct Line {
    // References only, so a Line must not outlive the call it is made for.
    const Row& texts;
    RemoteData* row;
    CustomBalanceTable::VipTips& vipTips;

    const std::string& Column(std::size_t column) const {
        // The message can use texts[0] because ReadRows refuses empty rows.
        if (column >= texts.size()) throw std::invalid_argument("a row of " + texts[0] + " is too short");
        return texts[column];
    }
    const std::string& operator[](std::size_t column) const { return Column(column); }
    // Only for sections with needsHotelRow set; in the others the row may be null.
    RemoteData& Hotel() const { return *row; }
};

// One kind of section: its key in the JSON, the start of its log message, whether column 0 must
// name a known hotel, and the function that applies one row.
struct Section {
    std::string_view name;
    std::string_view failure;
    bool needsHotelRow;
    void (*apply)(const Line& line);
};

// Finds the entry with this level whose type has this name. Null when there is none, including for
// a misspelt type, and the callers then skip the row without an error.
template <class Info>
Info* FindTyped(std::vector<Info>& infos, std::string_view type, int level) {
    const auto found = std::ranges::find_if(
        infos, [&](const Info& info) { return engine::EnumName(info.upgradeType) == type && info.level == level; });
    return found == infos.end() ? nullptr : &*found;
}

constexpr int kFirstLevelWithReward = 2;

constexpr Section kSections[] = {
    {"MoneyInStack", "Problem filling soft in stack settings: ", true,
     [](const Line& l) {
         const int most = Whole(l[1]);
         // A pile of bills worth nothing each would never end.
         if (most < 1) throw std::invalid_argument("a bill must be worth at least 1");
         l.Hotel().moneyCountInStack = most;
     }},
    {"BarSettings", "Problem filling bar settings: ", true,
     [](const Line& l) {
         l.Hotel().barServeReward = Whole(l[1]);
         l.Hotel().barClientArrivalCooldown = Whole(l[2]);
     }},
    {"PoolSettings", "Problem filling pool settings: ", true,
     [](const Line& l) {
         l.Hotel().poolUseReward = Whole(l[1]);
         l.Hotel().customerWantPoolPossibility = Decimal(l[2]);
     }},
    {"RestaurantSettings", "Problem filling restaurant settings: ", true,
     [](const Line& l) {
         // The field is a float, but a text such as "2.5" is still refused, since the column must
         // hold a whole number.
         l.Hotel().restaurantServeReward = static_cast<float>(Whole(l[1]));
         l.Hotel().customerWantRestaurantPossibility = Decimal(l[2]);
     }},
    {"StarsIncome", "Problem filling stars income: ", true,
     [](const Line& l) {
         // The columns are level, type and stars; PassiveIncome below has its type last, after the
         // income.
         if (auto* info = FindTyped(l.Hotel().upgradeEventsRewardInfo, l[2], Whole(l[1]))) {
             info->starsReward = Whole(l[3]);
         }
     }},
    {"PassiveIncome", "Problem filling passive income: ", true,
     [](const Line& l) {
         if (auto* info = FindTyped(l.Hotel().passiveIncomeInfo, l[3], Whole(l[1]))) info->income = Decimal(l[2]);
     }},
    {"LevelRewardSettings", "Problem filling level reward settings: ", true,
     [](const Line& l) {
         const int level = Whole(l[1]);
         // Checked before the subtraction below, where a level under 2 would turn into a huge
         // unsigned index.
         if (level < kFirstLevelWithReward) throw std::invalid_argument("a level reward starts at level 2");
         auto& levels = l.Hotel().hotelStarsInfo;
         // Entry 0 is the rise to level 2, so level 5 lands on index 3.
         const auto index = static_cast<std::size_t>(level - kFirstLevelWithReward);
         // A level beyond the hotel's list is skipped; the table can change entries but not add
         // any.
         if (index >= levels.size()) return;
         // The columns are level, reward and stars, so the star total comes from the last one.
         levels[index].starsCount = Whole(l[3]);
         levels[index].reachReward.value = static_cast<float>(Whole(l[2]));
     }},
    {"VendingSettings", "Problem filling vending settings: ", true,
     [](const Line& l) {
         l.Hotel().vendingUseReward = Whole(l[1]);
         l.Hotel().customerWantVendingPossibility = Decimal(l[2]);
     }},
    {"ToiletSettings", "Problem filling toilet settings: ", true,
     [](const Line& l) {
         l.Hotel().toiletUseReward = Whole(l[1]);
         l.Hotel().customerWantToiletPossibility = Decimal(l[2]);
     }},
    {"ParkingSettings", "Problem filling parking settings: ", true,
     [](const Line& l) {
         l.Hotel().parkingCarServeReward = Whole(l[1]);
         l.Hotel().parkingCarArrivalCooldown = Whole(l[2]);
     }},
    {"RoomSettings", "Problem filling room settings: ", true,
     [](const Line& l) {
         const int level = Whole(l[1]);
         auto& incomes = l.Hotel().roomIncomeData;
         const auto found = std::ranges::find(incomes, level, &RoomIncomeInfo::level);
         // Unlike an unmatched level in the sections above, this one throws, which ends the
         // section at this row.
         if (found == incomes.end()) throw std::invalid_argument("no room has level " + l[1]);
         found->rentPrice.value = static_cast<float>(Whole(l[2]));
         found->tips.value = static_cast<float>(Whole(l[3]));
     }},
    {"FireZoneSettings", "Problem filling fire zone settings: ", true,
     [](const Line& l) {
         l.Hotel().fireplaceUseReward = Whole(l[1]);
         l.Hotel().customerWantFireplacePossibility = Decimal(l[2]);
     }},
    {"VipTipsValue", "Problem filling soft in vip tips: ", false,
     [](const Line& l) {
         // Here column 0 is just a key and need not name a hotel in the list. A repeated name ends
         // the section, and the first value stays.
         if (l.vipTips.contains(l[0])) throw std::invalid_argument(l[0] + " has two VIP tips");
         l.vipTips[l[0]] = Whole(l[1]);
     }},
};

// Rows may mix texts and bare numbers, and both become text for BalanceNumbers. The number 5 gives
// "5", while 2.0 gives "2.0", which Whole refuses.
std::string Text(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    throw std::invalid_argument("a value is neither a text nor a number: " + value.dump());
}

std::vector<Row> ReadRows(const nlohmann::ordered_json& rows) {
    if (!rows.is_array()) throw std::invalid_argument("the section is not a list of rows");
    std::vector<Row> read;
    for (const auto& row : rows) {
        if (!row.is_array() || row.empty()) throw std::invalid_argument("a row is not a list of texts");
        Row& texts = read.emplace_back();
        for (const auto& value : row) texts.push_back(Text(value));
    }
    return read;
}

void ApplySection(const Section& section, const nlohmann::ordered_json& json, Rows& rows,
                  CustomBalanceTable::VipTips& vipTips) {
    // All rows are read before the first is applied, so one malformed row leaves the whole section
    // unapplied. A row that fails later, in apply, leaves the rows before it in effect.
    for (const Row& texts : ReadRows(json)) {
        RemoteData** row = rows.Find(texts[0]);
        if (section.needsHotelRow && !row) throw std::invalid_argument("no balance row for " + texts[0]);
        section.apply(Line{texts, row ? *row : nullptr, vipTips});
    }
}

}  // namespace

namespace CustomBalanceTable {

VipTips Apply(std::string_view text, std::vector<RemoteData>& remoteInfos) {
    VipTips vipTips;
    if (text.empty()) return vipTips;
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text);
        if (!json.is_null() && !json.is_object()) throw std::invalid_argument("the text is not an object");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Problem filling custom balance: ") + error.what());
        return vipTips;
    }
    // A JSON null counts as an empty table, with no error logged.
    if (json.is_null()) return vipTips;

    Rows rows;
    for (RemoteData& info : remoteInfos) {
        const std::string name(engine::EnumName(info.Id));
        // If two rows share an Id, the first one is corrected. The map points into remoteInfos, so
        // that vector must not grow or shrink while sections are applied.
        if (!rows.contains(name)) rows[name] = &info;
    }
    for (const auto& [name, section] : json.items()) {
        const auto known = std::ranges::find(kSections, name, &Section::name);
        // Unknown section names are passed over without a log entry.
        if (known == std::end(kSections)) continue;
        // Caught per section, so a bad one is logged with its own message and those after it are
        // still applied.
        try {
            ApplySection(*known, section, rows, vipTips);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string(known->failure) + error.what());
        }
    }
    return vipTips;
}

}  // namespace CustomBalanceTable
