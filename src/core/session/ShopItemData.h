#pragma once

#include "core/money/Cost.h"
#include "core/save/SavedEnums.h"

/// A customisation item as its shop entry offers it: its kind, its number within the kind and its price.
struct ShopItemData {
    CustomizationItemType type = CustomizationItemType::None;
    int id = 0;
    Cost cost;
};
