#pragma once

#include <string>

#include "core/events/IEvent.h"
#include "core/ui/PopupType.h"
#include "engine/base/Enum.h"

NAMED_ENUM(RewardOfferState, None = 0, OfferShown = 1, OfferClick = 2, OfferGet = 3);

/// An offer paid by a rewarded video was put before the player, pressed, or granted.
struct AnalyticsRewardOfferEvent : IEvent {
    AnalyticsRewardOfferEvent(std::string offerType, RewardOfferState state, float priceOffer)
        : offerType(std::move(offerType)), state(state), priceOffer(priceOffer) {}

    std::string offerType;
    RewardOfferState state;
    float priceOffer;
};

/// A shop popup opened.
struct InappPopupOpenEvent : IEvent {
    NESTED_ENUM(OpenSource, None = 0, Popup_Alert = 1, Shop = 2, App_Start = 3, First_Unlock = 4);

    InappPopupOpenEvent(std::string popupId, PopupType popupType, OpenSource openSource)
        : popupId(std::move(popupId)), popupType(popupType), openSource(openSource) {}

    std::string popupId;
    PopupType popupType;
    OpenSource openSource;
};
