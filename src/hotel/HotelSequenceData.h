#pragma once

#include <string>
#include <vector>

#include "core/save/HotelId.h"
#include "engine/assets/Fields.h"

/// An item at a level.
struct ItemUpgrade {
    std::string itemName;
    int level = 0;

    DESIGNER_FIELDS(itemName, level)
};

/// What has to stand before an item may be unlocked.
struct ItemUnlockCondition {
    std::string itemName;
    std::vector<ItemUpgrade> conditions;

    DESIGNER_FIELDS(itemName, conditions)
};

struct HotelSequenceSettings {
    HotelId hotelType = HotelId::None;
    std::vector<ItemUnlockCondition> itemsInfos;

    DESIGNER_FIELDS(hotelType, itemsInfos)
};

/// The designers' plan of which items open in which order, per hotel. It is kept as data; no rule reads it.
struct HotelSequenceData {
    ItemUpgrade a;
    std::vector<HotelSequenceSettings> itemsConditions;
    std::vector<std::string> allUpgradeItems{"item1", "item2", "item3"};

    DESIGNER_FIELDS(a, itemsConditions, allUpgradeItems)
};
