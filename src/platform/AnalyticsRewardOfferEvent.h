#pragma once

#include <string>

#include "core/events/IEvent.h"
#include "engine/base/Enum.h"

/// How far a rewarded offer got with the player.
NAMED_ENUM(RewardOfferState, None = 0, OfferShown = 1, OfferClick = 2, OfferGet = 3);

/// A rewarded offer was put before the player, pressed or paid; analytics reports it.
struct AnalyticsRewardOfferEvent : IEvent {
    AnalyticsRewardOfferEvent(std::string offerType, RewardOfferState state, float priceOffer)
        : offerType(std::move(offerType)), state(state), priceOffer(priceOffer) {}

    std::string offerType;
    RewardOfferState state;
    float priceOffer;
};
