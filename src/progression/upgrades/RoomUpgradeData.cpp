/*
 * Looks up designs and pad icons by linear search; the first matching entry wins, so a later
 * duplicate is ignored.
 */
#include "progression/upgrades/RoomUpgradeData.h"

#include <algorithm>

const RoomUpgradeData::OptionsByLevel* RoomUpgradeData::GetOptionsBylevel(HotelId hotel, int level) const {
    const auto found = std::ranges::find_if(
        roomUpgradeOptions, [&](const OptionsByLevel& entry) { return entry.hotel == hotel && entry.level == level; });
    // The pointer leads into the asset's own list and holds only while that list is unchanged.
    return found == roomUpgradeOptions.end() ? nullptr : &*found;
}

const RoomUpgradeData::IconVisualInfo* RoomUpgradeData::GetIconInfoByZoneType(FloorZoneType type) const {
    const auto found = std::ranges::find(zonesIcons, type, &IconVisualInfo::type);
    return found == zonesIcons.end() ? nullptr : &*found;
}
