/*
 * Looks up and changes one hotel's saved unlocks. Room, cleaner and customisation changes first
 * search their list through FirstWhere and add a record only when none matches, which keeps ids
 * unique. Returned pointers lead into the lists themselves, so writing through them changes the
 * saved data.
 */
#include "core/save/HotelData.h"

#include <algorithm>

namespace {

// Null when nothing matches. The pointer stays valid while a deque grows at its end, since
// push_back does not move its elements.
template <class List, class Test>
auto* FirstWhere(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void HotelData::UpgradeRoom(const std::string& roomId, int level, int variant) {
    RoomUnlockInfo* room = GetRoomUpgrades(roomId);
    if (!room) room = &unlockedRooms.emplace_back(RoomUnlockInfo{roomId, 0, {}});
    room->roomLevel = level;
    // Appended on each call: variants 2 then 0 leave the sequence 2, 0.
    room->usedItemsSequence.push_back(variant);
}

RoomUnlockInfo* HotelData::GetRoomUpgrades(std::string_view roomId) {
    return FirstWhere(unlockedRooms, [&](const RoomUnlockInfo& room) { return room.roomId == roomId; });
}

void HotelData::UpgradeCleaner(const std::string& stationId, int level) {
    CleanerUnlockInfo* station = GetCleanerUpgrades(stationId);
    if (!station) station = &unlockedCleaners.emplace_back(CleanerUnlockInfo{stationId, 0});
    station->level = level;
}

CleanerUnlockInfo* HotelData::GetCleanerUpgrades(std::string_view stationId) {
    return FirstWhere(unlockedCleaners,
                      [&](const CleanerUnlockInfo& station) { return station.cleanerId == stationId; });
}

void HotelData::UnlockCustomize(CustomizeTargetType target, CustomizationItemType type, int itemId) {
    // A repeat leaves the item's isUsed untouched.
    if (GetUnlockedCustomize(target, type, itemId)) return;
    unlockedCustomize.push_back({target, type, itemId, false});
}

CustomizationItem* HotelData::GetUnlockedCustomize(CustomizeTargetType target, CustomizationItemType type, int itemId) {
    return FirstWhere(unlockedCustomize, [&](const CustomizationItem& item) {
        return item.targetType == target && item.type == type && item.id == itemId;
    });
}

CustomizationItem* HotelData::GetUsedCustomize(CustomizeTargetType target, CustomizationItemType type) {
    return FirstWhere(unlockedCustomize, [&](const CustomizationItem& item) {
        return item.targetType == target && item.type == type && item.isUsed;
    });
}

void HotelData::SetUseCustomize(CustomizeTargetType target, CustomizationItemType type, int itemId) {
    // Cleared first, so that choosing the item already in use leaves it in use; the other order
    // could switch it off again.
    if (CustomizationItem* used = GetUsedCustomize(target, type)) used->isUsed = false;
    UnlockCustomize(target, type, itemId);
    // Not null: the call above has added the item if it was missing.
    GetUnlockedCustomize(target, type, itemId)->isUsed = true;
}

std::vector<CustomizationItem*> HotelData::GetAllUsed() {
    std::vector<CustomizationItem*> used;
    for (CustomizationItem& item : unlockedCustomize) {
        if (item.isUsed) used.push_back(&item);
    }
    return used;
}

void HotelData::UnlockTransport(TransportType type) {
    // The list is absent after MoveLegacyTransport has moved it, and an absent one cannot be
    // pushed to.
    if (!unlockedTransport) unlockedTransport.emplace();
    unlockedTransport->push_back(type);
}
