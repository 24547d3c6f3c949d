// The unlock, staff and room records of the current hotel.
#include <algorithm>

#include "core/data/GameData.h"
#include "core/debug/Debug.h"

namespace {

constexpr std::string_view kAdMark = "_ad";
/// An ad-paid item is bought with this many watched videos.
constexpr int kAdLevels = 3;

// Appending to a deque does not move its elements, so a record handed out stays valid while new
// ones are added at the back.
CostData* FindCost(std::deque<CostData>& records, std::string_view id) {
    const auto found = std::ranges::find(records, id, &CostData::Id);
    return found == records.end() ? nullptr : &*found;
}

const CostData* FindCost(const std::vector<CostData>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &CostData::Id);
    return found == entries.end() ? nullptr : &*found;
}

// Levels count from 0 and are clamped to the table: with three rows, level 1 takes the second row,
// while 7 takes index 2 and -1 takes index 0.
template <class Row>
const Row& RowOfLevel(const std::vector<Row>& rows, int level) {
    static const Row fallback{};
    // Must come before the clamp: for an empty table its upper bound would be -1, below the lower
    // one, and std::clamp is undefined then.
    if (rows.empty()) {
        Debug::LogError("A staff table of the balance has no rows: the default row is taken");
        return fallback;
    }
    return rows[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1))];
}

}  // namespace

// The saved record comes first, so what was already paid counts and a later change of the balance
// does not touch it.
CostData& GameData::GetRoomUnlockData(const std::string& id) {
    if (CostData* saved = FindCost(Current().unlockedData, id)) return *saved;
    Dirty();
    const CostData* entry = currentRemoteData ? FindCost(currentRemoteData->roomUnlockData, id) : nullptr;
    // A copy, so that payments reduce the player's record and leave the price table whole.
    if (entry) return Current().unlockedData.emplace_back(*entry);
    CostData& record = Current().unlockedData.emplace_back(id, std::vector<Cost>{});
    // The mark counts anywhere in the id, so both "x_ad" and "x_ad_2" get three levels; a balance
    // entry, when there is one, goes before it.
    if (id.find(kAdMark) != std::string::npos) {
        record.costs.assign(kAdLevels, CostOf({Currency::AD, 0}));
    } else {
        Debug::LogError("The balance has no prices for \"" + id + "\"");
    }
    return record;
}

// Stands share the list unlockedData with the rooms, so one id used for both would find the same
// record.
CostData& GameData::GetStendCost(const std::string& id) {
    if (CostData* saved = FindCost(Current().unlockedData, id)) return *saved;
    Dirty();
    const CostData* entry = currentRemoteData ? FindCost(currentRemoteData->CostStends, id) : nullptr;
    if (entry) return Current().unlockedData.emplace_back(*entry);
    Debug::LogError("The balance has no prices for the stand \"" + id + "\"");
    return Current().unlockedData.emplace_back(id, std::vector<Cost>{});
}

bool GameData::IsUnlockedItem(std::string_view id) const {
    return std::ranges::find(Current().unlockItems, id) != Current().unlockItems.end();
}

// Adds an id once. The data is not marked dirty here, so the caller has to do that before a Save
// can write the change.
void GameData::UnlockItem(const std::string& id) {
    if (!IsUnlockedItem(id)) Current().unlockItems.push_back(id);
}

void GameData::UnlockConcierge(ConciergeId id) {
    auto& hired = Current().unlockConcierge;
    if (std::ranges::find(hired, id) == hired.end()) hired.push_back(id);
}

void GameData::UnlockCleaner(CleanerId id) {
    auto& hired = Current().unlockCleaner;
    if (std::ranges::find(hired, id) == hired.end()) hired.push_back(id);
}

const ConciergeUpgradeSpeedData& GameData::GetConciergeData() const {
    return RowOfLevel(Balance().conciergeUpgradeSpeedData, Current().conciergeLevel);
}

const CleanerUpgradeSpeedData& GameData::GetCleanerData() const {
    return RowOfLevel(Balance().cleanerUpgradeSpeedData, Current().cleanerLevel);
}

// Sets the level rather than adding to it, and creates the station's record at the first call.
void GameData::UpgradeSupplier(const std::string& stationId, int level) {
    CleanerUnlockInfo* info = GetSupplierUnlockInfo(stationId);
    if (!info) info = &Current().unlockedSuppliers.emplace_back(CleanerUnlockInfo{stationId});
    info->level = level;
    Dirty();
}

CleanerUnlockInfo* GameData::GetSupplierUnlockInfo(std::string_view stationId) {
    auto& suppliers = Current().unlockedSuppliers;
    const auto found = std::ranges::find(suppliers, stationId, &CleanerUnlockInfo::cleanerId);
    return found == suppliers.end() ? nullptr : &*found;
}

void GameData::UpgradeCleaner(const std::string& stationId, int level) {
    Current().UpgradeCleaner(stationId, level);
    Dirty();
}

CleanerUnlockInfo* GameData::GetCleanerUpgrades(std::string_view stationId) {
    return Current().GetCleanerUpgrades(stationId);
}

void GameData::UpgradeRoom(const std::string& roomId, int level, int variant) {
    Current().UpgradeRoom(roomId, level, variant);
}

RoomUnlockInfo* GameData::GetRoomUpgrades(std::string_view roomId) { return Current().GetRoomUpgrades(roomId); }

// Needs an exact match, unlike the staff rows, which are clamped: with rows for levels 1 to 3,
// level 4 gives null, and Tips turns that into a default price.
const RoomIncomeInfo* GameData::GetUpgradeRoomData(int roomLevel) const {
    if (!currentRemoteData) return nullptr;
    const auto& rows = currentRemoteData->roomIncomeData;
    const auto found = std::ranges::find(rows, roomLevel, &RoomIncomeInfo::level);
    return found == rows.end() ? nullptr : &*found;
}

Price GameData::Tips(int roomLevel) const {
    const RoomIncomeInfo* row = GetUpgradeRoomData(roomLevel);
    return row ? row->tips : Price();
}

// Tells a missing row, -1, from a row that grants no stars, 0. When a type and level occur twice,
// the first row counts.
int GameData::GetStarsForItemUpgrade(UpgradeEventType type, int level) const {
    if (!currentRemoteData) return -1;
    for (const HotelUpgradeEventInfo& info : currentRemoteData->upgradeEventsRewardInfo) {
        if (info.upgradeType == type && info.level == level) return info.starsReward;
    }
    return -1;
}
