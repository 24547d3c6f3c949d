#pragma once

#include <string>
#include <vector>

#include "core/save/SavedEnums.h"

/// A room's level and the design chosen at each of its upgrades.
struct RoomUnlockInfo {
    std::string roomId;
    int roomLevel = 0;
    /// One entry for every upgrade: the design variant picked at that level.
    std::vector<int> usedItemsSequence;
};

/// A staff station and its level; the id may be changed in place.
struct CleanerUnlockInfo {
    std::string cleanerId;
    int level = 0;
};

/// A customisation that was unlocked in a hotel; at most one of a target and kind is in use.
struct CustomizationItem {
    CustomizeTargetType targetType = CustomizeTargetType::None;
    CustomizationItemType type = CustomizationItemType::None;
    /// The item's number within its target and kind.
    int id = 0;
    bool isUsed = false;
};
