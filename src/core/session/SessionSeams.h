#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/session/ShopItemData.h"

/// What the session asks of listeners that join it later, which fill these in when they start. Until then the
/// answers are the quiet ones.
namespace SessionSeams {

/// The analytics level counter that rewards scale with; level 0 while no listener counts.
std::function<int()>& AnalyticsLevel();
/// Makes the room with this id rentable, when it names an apartment; nothing while the rooms registry has no word
/// for it.
std::function<void(const std::string&)>& UnlockApartment();
/// Shows a customisation item on the hotel; nothing while the hotel has no customiser.
std::function<void(CustomizeTargetType, const ShopItemData&)>& ApplyCustomization();
/// The hotel's catalogue entry of that target, kind and number; none while there is no catalogue.
std::function<std::optional<ShopItemData>(CustomizeTargetType, CustomizationItemType, int)>& FindShopItem();

}  // namespace SessionSeams
