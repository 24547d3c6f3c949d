#pragma once

#include <functional>
#include <vector>

#include "core/save/HotelId.h"
#include "core/ui/PopupBase.h"
#include "engine/base/Ref.h"
#include "hotel/HotelsData.h"

class GameSession;

/// What the hotel map is opened with: the hotels to show, the one the player is in, what to do with a choice and
/// which hotels may be entered.
struct MapPopupData : PopupBase::PopupData {
    std::vector<HotelLocationInfo> data;
    HotelId activeHotel = HotelId::None;
    std::function<void(HotelId)> onHotelChosen;
    std::function<bool(HotelId)> unlockedFunc;
    engine::Ref<GameSession> session;
    /// Told (hotel, money left) after a card collected its hotel's income; may be empty.
    std::function<void(HotelId, int)> onItemChangedEvent;
};
