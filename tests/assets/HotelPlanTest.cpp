// Every shipped hotel keeps the rules its code relies on: a breach of any of them strands a player without an error,
// so each check names the object that breaks it. A hotel whose scene is not there yet is skipped.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/items/ItemsHolderType.h"
#include "characters/items/TargetAmountHolder.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/PopupType.h"
#include "hotel/cabins/BaseCabin.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/Hallway.h"
#include "hotel/storage/StorageRoom.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/storage/TrashBin.h"
#include "hotel/venues/Elevator.h"
#include "hotel/zones/ActivateZone.h"
#include "hotel/zones/StendZone.h"
#include "playtest/Playtest.h"
#include "progression/BuiltInBalance.h"
#include "progression/upgrades/HotelLevelReachedCondition.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "progression/upgrades/UpgradeLimiter.h"
#include "sdk/LumKitGameConfig.h"
#include "support/Sandbox.h"
#include "ui/tutorial/Tutorial.h"

namespace {

using Json = nlohmann::ordered_json;

/// What each hotel's plan holds.
struct Plan {
    std::string hotel;
    int areas = 0;
    std::size_t guestRooms = 0;
    /// The word of its cabin rooms' ids, and how many there are.
    std::string cabin;
    std::size_t cabins = 0;
    std::size_t priceRows = 0;
    int topLevelStars = 0;
    /// The stars that the price rows' rooms, cabin rooms and car park give without a video.
    int starsOfTheMix = 0;
    /// The kinds of item the storage shelves make.
    std::set<TransferableItemType> shelves;
    /// The hotel that its elevator sells, if it has one.
    std::optional<HotelId> elevatorTo;
};

void PrintTo(const Plan& plan, std::ostream* out) { *out << plan.hotel; }

const std::vector<Plan> kPlans = {
    {"Hotel_1", 7, 23, "Toilet", 4, 46, 240, 251, {TransferableItemType::ToiletPaper}, HotelId::Hotel_2},
    {"Hotel_2",
     10,
     40,
     "Wending",
     7,
     80,
     430,
     446,
     {TransferableItemType::Can, TransferableItemType::Towel},
     HotelId::Hotel_3},
    {"Hotel_3",
     12,
     42,
     "Wending",
     9,
     87,
     405,
     476,
     {TransferableItemType::Can, TransferableItemType::Wood},
     std::nullopt},
};
/// Words that give an id a meaning of its own.
const std::vector<std::string> kMeaningfulWords = {"toilet", "wending",    "parking",    "parker",   "bar",
                                                   "barman", "restaurant", "waiter",     "supplier", "swimmingpool",
                                                   "pool",   "firezone",   "lumberjack", "storage",  "_ad"};

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A designer field of a behaviour or record, found by name and type; null when there is none.
template <class T>
class FieldFinder {
public:
    explicit FieldFinder(std::string_view wanted) : wanted(wanted) {}

    template <class... Members>
    void operator()(std::string_view names, Members&... members) {
        std::vector<std::string_view> split;
        for (std::size_t start = 0; start <= names.size();) {
            const std::size_t comma = std::min(names.find(',', start), names.size());
            std::string_view name = names.substr(start, comma - start);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            split.push_back(name);
            start = comma + 1;
        }
        std::size_t index = 0;
        (Match(split[index++], members), ...);
    }

    T* found = nullptr;

private:
    template <class Member>
    void Match(std::string_view name, Member& member) {
        if constexpr (std::is_same_v<Member, T>) {
            if (name == wanted) found = &member;
        }
    }

    std::string_view wanted;
};

template <class T, class Record>
T* FieldOf(Record& record, std::string_view name) {
    FieldFinder<T> finder(name);
    record.VisitFields(finder);
    return finder.found;
}

const std::vector<RoomUpgrader::UnlockRootsByLevel>& LevelsOf(const Room& place) {
    static const std::vector<RoomUpgrader::UnlockRootsByLevel> none;
    const auto* levels =
        FieldOf<std::vector<RoomUpgrader::UnlockRootsByLevel>>(*place.Upgrader(), "itemsToUnlockByLevel");
    return levels ? *levels : none;
}

/// The object of that name anywhere under the root, inactive or not.
const engine::Object* Named(const engine::Object& root, const std::string& name) {
    for (const engine::Object* child : root.Children()) {
        if (child->Name() == name) return child;
        if (const engine::Object* deeper = Named(*child, name)) return deeper;
    }
    return nullptr;
}

/// The hotel level, counted from 0, at which the area's pad opens: 0 for an area without a gate.
/// The hotel level at which the upgrader's limiter lets its level `index` (0 for the first) be bought: 0 without a
/// gate on it, -1 when the limiter holds no hotel-level gate that can be read.
int GateOfLevel(const BaseUpgrader& upgrader, int index) {
    const engine::Ref<UpgradeLimiter> limiter = upgrader.Limiter();
    if (!limiter) return 0;
    const auto* levels = FieldOf<std::optional<std::vector<UpgradeLimiter::ConditionForLevel>>>(*limiter, "levels");
    if (!levels || !*levels) return -1;
    for (const UpgradeLimiter::ConditionForLevel& gate : **levels) {
        auto* condition = dynamic_cast<HotelLevelReachedCondition*>(gate.condition.get());
        if (gate.level == index && condition) return *FieldOf<int>(*condition, "level");
    }
    return index == 0 ? -1 : 0;
}

int GateLevel(const Hallway& area) { return GateOfLevel(*area.Upgrader(), 0); }

std::filesystem::path ShippedScene(const std::string& hotel) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / "scenes" / (hotel + ".yaml");
}

bool InHotel(const std::string& hotel) {
    const auto controller = ServiceLocator<HotelsController>::Get();
    const GameSession* session = controller ? controller->ActiveSession() : nullptr;
    return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
}

/// A hotel loaded from a new save, its areas and rooms and its balance as the game's own tables leave it.
class HotelPlanTest : public testing::TestWithParam<Plan> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(ShippedScene(Hotel()))) GTEST_SKIP() << Hotel() << " is not shipped yet";
        game.emplace(playtest::PlaytestOptions{.dataFolder = data.Path()});
        ASSERT_TRUE(game->RunUntil([] { return InHotel("Hotel_1"); }));
        if (Hotel() != "Hotel_1") {
            ServiceLocator<GameSession>::Get()->Data().UnlockHotel(engine::ParseEnum<HotelId>(Hotel()).value());
            ServiceLocator<HotelsController>::Get()->LoadHotel(Hotel());
            ASSERT_TRUE(game->RunUntil([this] { return InHotel(Hotel()); }));
        }
        session = ServiceLocator<GameSession>::Get();
        hotel = session->HotelObject();
        areas = hotel->AllInChildren<Hallway>(engine::Search::IncludeInactive);
        if (areas.empty()) GTEST_SKIP() << Hotel() << " has no areas laid out yet";
        rooms = hotel->AllInChildren<Apartment>(engine::Search::IncludeInactive);
        const Json table = Json::parse(BuiltInBalance::WithDefaults({}).pricesBalance)[Hotel()];
        for (const Json& row : table) prices[row["id"]] = row["prices"].get<std::vector<int>>();
        priceRows = table.size();
    }

    const std::string& Hotel() const { return GetParam().hotel; }
    GameData& Data() { return session->Data(); }
    int Stars(UpgradeEventType type, int level) { return std::max(0, Data().GetStarsForItemUpgrade(type, level)); }
    std::string AreaOf(const std::string& id) const { return id.substr(0, id.find('.')); }
    std::string CabinOf(const std::string& area) const { return area + "." + GetParam().cabin; }
    UpgradeEventType CabinEvent() const {
        return GetParam().cabin == "Toilet" ? UpgradeEventType::Toilet : UpgradeEventType::Vending;
    }

    TempFolder data;
    std::optional<playtest::Playtest> game;
    engine::Ref<GameSession> session;
    engine::Object* hotel = nullptr;
    std::vector<engine::Ref<Hallway>> areas;
    std::vector<engine::Ref<Apartment>> rooms;
    std::map<std::string, std::vector<int>> prices;
    std::size_t priceRows = 0;
};

TEST_P(HotelPlanTest, AreasHoldTheirRoomsCleanersAndCabinRoomsUnderIdsThatArePriced) {
    const Plan& plan = GetParam();
    EXPECT_EQ(priceRows, plan.priceRows);
    ASSERT_EQ(areas.size(), static_cast<std::size_t>(plan.areas));
    std::size_t cabins = 0;
    for (int n = 1; n <= plan.areas; ++n) {
        const Hallway& area = *areas[n - 1];
        const std::string id = "Zone_" + std::to_string(n);
        EXPECT_EQ(area.Id(), id) << "the areas stand in order";
        EXPECT_TRUE(prices.contains(Lower(area.Id()))) << area.Id() << " has no price row";
        EXPECT_EQ(Data().GetRoomUnlockData(area.Id()).costs.size(), 1u) << area.Id() << " has one level";
        EXPECT_EQ(LevelsOf(area).size(), 1u) << area.Id() << " has one level";
        EXPECT_TRUE(Named(area.GetObject(), id + ".Cleaner")) << id << " has no place for its cleaner";
        EXPECT_TRUE(prices.contains(Lower(id + ".Cleaner"))) << id << ".Cleaner has no price row";
        if (Named(area.GetObject(), CabinOf(id))) {
            ++cabins;
            EXPECT_TRUE(prices.contains(Lower(CabinOf(id)))) << CabinOf(id) << " has no price row";
            EXPECT_EQ(Data().GetRoomUnlockData(CabinOf(id)).costs.size(), 1u) << CabinOf(id) << " has one level";
        }
    }
    EXPECT_EQ(cabins, plan.cabins);

    ASSERT_EQ(rooms.size(), plan.guestRooms);
    std::set<std::string> ids;
    for (const engine::Ref<Apartment>& room : rooms) {
        const std::string& id = room->Id();
        EXPECT_TRUE(ids.insert(id).second) << id << " twice";
        EXPECT_EQ(room->GetObject().Name(), id) << "a room is named by its id";
        const engine::Ref<Hallway> area = room->GetObject().InParents<Hallway>();
        ASSERT_TRUE(area) << id << " lies under no area";
        EXPECT_EQ(AreaOf(id), area->Id()) << id << " lies under " << area->Id();
        EXPECT_TRUE(prices.contains(Lower(id))) << id << " has no price row";
        EXPECT_EQ(Data().GetRoomUnlockData(id).costs.size(), 3u) << id << " has three levels";
        EXPECT_EQ(LevelsOf(*room).size(), 3u) << id << " has three levels";
        for (const std::string& word : kMeaningfulWords) {
            EXPECT_EQ(Lower(id).find(word), std::string::npos) << id << " holds the word " << word;
        }
    }
    // Every area's and room's price row belongs to something in the scene.
    for (const auto& [row, levels] : prices) {
        if (!row.starts_with("zone_") || row.ends_with(".cleaner") || row.ends_with(Lower("." + plan.cabin))) continue;
        const bool placed = std::ranges::any_of(areas, [&](const auto& a) { return Lower(a->Id()) == row; }) ||
                            std::ranges::any_of(rooms, [&](const auto& r) { return Lower(r->Id()) == row; });
        EXPECT_TRUE(placed) << "the price row " << row << " names nothing in the hotel";
    }
}

TEST_P(HotelPlanTest, AreaNOpensAtLevelNMinusOneAndTheStarsOnOfferReachEveryGate) {
    const std::vector<HotelLevelInfo>& levels = Data().currentRemoteData->hotelStarsInfo;
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back().starsCount, GetParam().topLevelStars);

    // the first area opens free at the start; every later one waits for its level, on an active object
    const RoomUpgrader& first = *areas.front()->Upgrader();
    EXPECT_TRUE(Data().GetRoomUnlockData(areas.front()->Id()).costs.front().IsZero());
    EXPECT_TRUE(first.IsUnlocked()) << "Zone_1 is open from the start";
    // The room that the tutorial's tour of a new hotel opens gets its first level as a gift, which gives no stars.
    std::string giftedRoom;
    const engine::Ref<Tutorial> tutorial = hotel->InChildren<Tutorial>(engine::Search::IncludeInactive);
    if (tutorial && tutorial->FirstUnlockRoom() && GetParam().hotel != "Hotel_1") {
        if (const auto room = tutorial->FirstUnlockRoom()->GetObject().Get<Apartment>()) giftedRoom = Lower(room->Id());
    }
    std::map<int, int> starsBelowLevel;  // the stars of the areas open before each gate
    for (std::size_t n = 1; n <= areas.size(); ++n) {
        const Hallway& area = *areas[n - 1];
        const int gate = GateLevel(area);
        if (n > 1) {
            EXPECT_EQ(gate, static_cast<int>(n) - 1) << area.Id() << " opens at the wrong hotel level";
            EXPECT_TRUE(area.GetObject().IsActive()) << area.Id() << "'s gate is on an inactive object";
            EXPECT_FALSE(Data().GetRoomUnlockData(area.Id()).costs.front().IsZero()) << area.Id() << " is free";
            EXPECT_FALSE(area.Upgrader()->IsUnlocked()) << area.Id() << " is open from the start";
        }
        const auto offer = [&](int from, int stars) {
            for (int level = from + 1; level <= static_cast<int>(levels.size()); ++level)
                starsBelowLevel[level] += stars;
        };
        for (const engine::Ref<Apartment>& room : rooms) {
            if (AreaOf(room->Id()) != area.Id()) continue;
            const std::vector<Cost>& costs = Data().GetRoomUnlockData(room->Id()).costs;
            if (n > 1) EXPECT_FALSE(costs.front().IsZero()) << room->Id() << " is free";
            // a level waits for its area's gate and for its own and every lower level's; a level given for free gives
            // no stars
            int waits = gate;
            for (std::size_t k = 0; k < costs.size(); ++k) {
                if (room->Upgrader()) waits = std::max(waits, GateOfLevel(*room->Upgrader(), static_cast<int>(k)));
                if (costs[k].IsZero() || (k == 0 && Lower(room->Id()) == giftedRoom)) continue;
                offer(waits, Stars(UpgradeEventType::Room, static_cast<int>(k) + 1));
            }
        }
        if (Named(area.GetObject(), CabinOf(area.Id()))) offer(gate, Stars(CabinEvent(), 1));
    }
    // without a video, what the areas open before a level offer reaches that level; the elevator waits for the top
    for (std::size_t level = 1; level <= levels.size(); ++level) {
        EXPECT_GE(starsBelowLevel[static_cast<int>(level)], levels[level - 1].starsCount)
            << "the stars on offer before hotel level " << level << " fall short";
    }

    // the mix of the price rows: every paid room level, each cabin room, and the car park or the venues
    const std::map<std::string, UpgradeEventType> kVenueEvents = {{"parking", UpgradeEventType::Parking},
                                                                  {"restaurant", UpgradeEventType::Restaurant},
                                                                  {"bar", UpgradeEventType::Bar},
                                                                  {"pool", UpgradeEventType::Pool},
                                                                  {"firezone", UpgradeEventType::FireZone}};
    int mix = 0;
    for (const auto& [row, rowPrices] : prices) {
        const std::string id = row.substr(row.find('.') + 1);
        if (id.starts_with("room_")) {
            for (std::size_t k = 0; k < rowPrices.size(); ++k) {
                const int level = static_cast<int>(k + 3 - rowPrices.size()) + 1;
                if (level == 1 && row == giftedRoom) continue;
                if (rowPrices[k] > 0) mix += Stars(UpgradeEventType::Room, level);
            }
        } else if (id == Lower(GetParam().cabin)) {
            mix += Stars(CabinEvent(), 1);
        } else if (const auto venue = kVenueEvents.find(row); venue != kVenueEvents.end()) {
            mix += Stars(venue->second, 1);
        }
    }
    EXPECT_EQ(mix, GetParam().starsOfTheMix);
}

TEST_P(HotelPlanTest, PadsAndLockSignsAreForThePlayerOnlyAndDesignsHaveDirtSpots) {
    for (const engine::Ref<ActivateZone>& zone : hotel->AllInChildren<ActivateZone>(engine::Search::IncludeInactive)) {
        const bool isPad = zone->GetObject().Name() == "Pad" || zone->GetObject().Name() == "LockSign";
        if (!isPad) continue;
        EXPECT_TRUE(*FieldOf<bool>(*zone, "isForPlayerOnly")) << zone->GetObject().Path() << " takes anybody";
    }
    for (const engine::Ref<Apartment>& room : rooms) {
        for (const RoomUpgrader::UnlockRootsByLevel& level : LevelsOf(*room)) {
            for (std::size_t design = 0; design < level.upgradeItems.size(); ++design) {
                bool dirt = false;
                for (const engine::Ref<engine::Object>& piece : level.upgradeItems[design].objectsToEnable) {
                    dirt = dirt || piece->InChildren<CleaningZone>(engine::Search::IncludeInactive);
                }
                EXPECT_TRUE(dirt) << room->Id() << " level " << level.level << " design " << design + 1
                                  << " has no dirt spot";
            }
        }
    }
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_P(HotelPlanTest, StorageSuppliesEveryCabinTheElevatorWaitsForTheTopLevelAndStandsSellLooksOnly) {
    const Plan& plan = GetParam();
    // the shelves make what the plan says and take from nobody; a supplier and a bin serve them
    std::set<TransferableItemType> made;
    for (const engine::Ref<StorageRoom>& storage : hotel->AllInChildren<StorageRoom>(engine::Search::IncludeInactive)) {
        const std::string where = storage->GetObject().Path();
        EXPECT_FALSE(storage->Suppliers().empty()) << where << " has no supplier";
        EXPECT_TRUE(storage->GetObject().InChildren<TrashBin>(engine::Search::IncludeInactive))
            << where << " has no bin";
        for (const engine::Ref<StorageShelf>& shelf : storage->Shelves()) {
            made.insert(shelf->ItemType());
            EXPECT_TRUE(FieldOf<std::vector<ItemsHolderType>>(*shelf, "canAddFromTypes")->empty())
                << shelf->GetObject().Path() << " takes items";
        }
    }
    EXPECT_EQ(made, plan.shelves);
    // a cabin's holder is refilled one item at a time, and only from a shelf's kind
    for (const engine::Ref<BaseCabin>& cabin : hotel->AllInChildren<BaseCabin>(engine::Search::IncludeInactive)) {
        const std::string where = cabin->GetObject().Path();
        ASSERT_TRUE(cabin->ResourceHolder()) << where << " has no holder";
        EXPECT_EQ(*FieldOf<int>(*cabin->ResourceHolder(), "maxItemsAmount"), 1) << where;
        EXPECT_TRUE(made.contains(cabin->ResourceHolder()->ItemType())) << where << " needs what no shelf makes";
    }

    // the elevator, bought once, sells the next hotel from the top level on
    const std::vector<engine::Ref<Elevator>> elevators =
        hotel->AllInChildren<Elevator>(engine::Search::IncludeInactive);
    ASSERT_EQ(elevators.size(), plan.elevatorTo ? 1u : 0u);
    if (plan.elevatorTo) {
        const Elevator& elevator = *elevators.front();
        EXPECT_EQ(elevator.HotelToUnlock(), *plan.elevatorTo) << elevator.GetObject().Path();
        EXPECT_EQ(Data().GetRoomUnlockData(elevator.Id()).costs.size(), 1u) << elevator.Id() << " has one level";
        const engine::Ref<UpgradeLimiter> limiter = elevator.GetObject().Get<UpgradeLimiter>();
        ASSERT_TRUE(limiter) << elevator.GetObject().Path() << " is not gated: its card shows at every level-up";
        const auto* levels = FieldOf<std::optional<std::vector<UpgradeLimiter::ConditionForLevel>>>(*limiter, "levels");
        ASSERT_TRUE(levels && *levels && !(*levels)->empty());
        auto* gate = dynamic_cast<HotelLevelReachedCondition*>((*levels)->front().condition.get());
        ASSERT_TRUE(gate) << elevator.GetObject().Path();
        EXPECT_EQ(*FieldOf<int>(*gate, "level"), static_cast<int>(Data().currentRemoteData->hotelStarsInfo.size()))
            << elevator.GetObject().Path() << " opens before the top level";
    }

    // stands open only the two customisation popups
    for (const engine::Ref<StendZone>& stand : hotel->AllInChildren<StendZone>(engine::Search::IncludeInactive)) {
        const PopupType type = static_cast<PopupType>(*FieldOf<int>(*stand, "popupType"));
        EXPECT_TRUE(type == PopupType::CustomizeHotelPopup || type == PopupType::CustomizeRoomPopup)
            << stand->GetObject().Path() << " opens " << engine::EnumName(type);
        EXPECT_TRUE(stand->IsForPlayerOnly()) << stand->GetObject().Path() << " takes anybody";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedHotels, HotelPlanTest, testing::ValuesIn(kPlans),
                         [](const testing::TestParamInfo<Plan>& info) { return info.param.hotel; });

}  // namespace
