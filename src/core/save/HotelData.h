#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/money/CostData.h"
#include "core/save/HotelId.h"
#include "core/save/UnlockInfos.h"

/// The saved progress of one hotel. Records in its lists keep their addresses while the lists grow, because pads and
/// staff hold on to them. None of its operations marks the game data dirty: callers do.
class HotelData {
public:
    static constexpr int kVersion = 1;

    /// Finds the room by its exact id, or adds it; sets the level and appends the chosen design.
    void UpgradeRoom(const std::string& roomId, int level, int variant);
    RoomUnlockInfo* GetRoomUpgrades(std::string_view roomId);
    /// In the cleaner-type stations.
    void UpgradeCleaner(const std::string& stationId, int level);
    CleanerUnlockInfo* GetCleanerUpgrades(std::string_view stationId);

    /// Once for each target, kind and id; not in use.
    void UnlockCustomize(CustomizeTargetType target, CustomizationItemType type, int itemId);
    CustomizationItem* GetUnlockedCustomize(CustomizeTargetType target, CustomizationItemType type, int itemId);
    CustomizationItem* GetUsedCustomize(CustomizeTargetType target, CustomizationItemType type);
    /// Puts the item in use in place of the one before, unlocking it first when needed.
    void SetUseCustomize(CustomizeTargetType target, CustomizationItemType type, int itemId);
    std::vector<CustomizationItem*> GetAllUsed();

    /// The old per-hotel list; the rides now belong to the whole game.
    void UnlockTransport(TransportType type);

    int version = kVersion;
    HotelId Id = HotelId::None;
    /// 0-based; the player sees it plus 1.
    int UpgradeLevel = 0;
    /// Every star collected here; not reset by a level-up.
    int StartsCount = 0;
    /// The away clock: a date as JSON text, quotes included, or empty while the hotel is current or settled.
    std::string TimeHotelWasLeft;
    int conciergeLevel = 0;
    int cleanerLevel = 0;
    bool conciergeCanCollectMoney = false;
    bool cleanerCanCollectMoney = false;
    std::vector<ConciergeId> unlockConcierge;
    std::vector<CleanerId> unlockCleaner;
    /// Everything unlocked here, in unlock order.
    std::vector<std::string> unlockItems;
    std::deque<CleanerUnlockInfo> unlockedSuppliers;
    std::deque<CleanerUnlockInfo> unlockedCleaners;
    std::deque<RoomUnlockInfo> unlockedRooms;
    /// The cost tables that payments have begun to reduce.
    std::deque<CostData> unlockedData;
    /// Absent once moved to the game's list.
    std::optional<std::vector<TransportType>> unlockedTransport = std::vector<TransportType>{};
    std::deque<CustomizationItem> unlockedCustomize;
};
