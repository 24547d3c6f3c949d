#pragma once

#include <vector>

#include "core/save/SavedEnums.h"
#include "core/session/ShopItemData.h"
#include "engine/ui/Sprite.h"

/// The catalogue items of one kind.
struct CustomizationCollection {
    CustomizationItemType type = CustomizationItemType::None;
    std::vector<ShopItemData> Collection;

    DESIGNER_FIELDS(type, Collection)
};

/// The catalogue of one target: the hotel's common areas, or the rooms.
struct CustomizationTarget {
    CustomizeTargetType type = CustomizeTargetType::None;
    std::vector<CustomizationCollection> Collection;

    DESIGNER_FIELDS(type, Collection)
};

/// The design of one hotel level, and its picture on the level-up popup.
struct CustomizationSet {
    engine::SpriteAsset designIcon;
    std::vector<ShopItemData> items;

    DESIGNER_FIELDS(designIcon, items)
};
