#pragma once

#include <vector>

#include "core/save/HotelId.h"
#include "core/ui/LocalizationKeys.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"

/// One hotel on the map.
struct HotelLocationInfo {
    HotelId id = HotelId::None;
    engine::SpriteAsset icon;
    /// Shown when a level-up opens this hotel.
    engine::SpriteAsset resultIcon;
    LocalizationKeys description = LocalizationKeys::None;

    DESIGNER_FIELDS(id, icon, resultIcon, description)
};

/// The hotel catalogue. The remote configuration replaces both limits at start-up.
class HotelsData {
public:
    static constexpr int kDefaultLimit = 3000;

    void FillRemote(int limit, int notificationLimit) {
        hotelAccumulationLimit = limit;
        hotelIncomeLimitToNotify = notificationLimit;
    }
    /// Null for a hotel that is not in the catalogue.
    const HotelLocationInfo* GetHotelInfo(HotelId id) const;
    /// Throws for a hotel that is not in the catalogue: asking for one is a programming error.
    const engine::SpriteAsset& GetHotelResultIcon(HotelId id) const;

    const std::vector<HotelLocationInfo>& Infos() const { return infos; }
    const std::vector<HotelId>& HotelsSequence() const { return hotelsSequence; }
    int HotelIncomeLimitToNotify() const { return hotelIncomeLimitToNotify; }
    int HotelAccumulationLimit() const { return hotelAccumulationLimit; }

    /// In map order.
    std::vector<HotelLocationInfo> infos;
    /// The designers' order of the hotels; nothing reads it.
    std::vector<HotelId> hotelsSequence;
    /// Waiting money from which the map calls the player's attention.
    int hotelIncomeLimitToNotify = kDefaultLimit;
    /// The most money that waits in a hotel left behind.
    int hotelAccumulationLimit = kDefaultLimit;

    DESIGNER_FIELDS(infos, hotelsSequence, hotelIncomeLimitToNotify, hotelAccumulationLimit)
};
