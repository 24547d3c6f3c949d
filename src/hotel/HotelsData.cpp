/*
 * Finds a hotel's entry by a linear search on its id, so the first of two equal ids wins; results
 * point into `infos` and last until that vector changes.
 */
#include "hotel/HotelsData.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

const HotelLocationInfo* HotelsData::GetHotelInfo(HotelId id) const {
    const auto found = std::ranges::find(infos, id, &HotelLocationInfo::id);
    return found == infos.end() ? nullptr : &*found;
}

const engine::SpriteAsset& HotelsData::GetHotelResultIcon(HotelId id) const {
    const HotelLocationInfo* info = GetHotelInfo(id);
    if (!info) throw std::logic_error(fmt::format("The hotel catalogue has no {}", engine::EnumName(id)));
    return info->resultIcon;
}
