#pragma once

#include <functional>
#include <string>

#include "core/events/IEvent.h"
#include "offers/TimeOfferInfo.h"

/// A time-limited booster is on offer: the HUD shows its offered badge, whose press runs `onOfferAsked`.
struct BoosterOfferedEvent : IEvent {
    BoosterOfferedEvent(TimeLimitedOfferType offerType, std::function<float()> getProgress,
                        std::function<std::string()> getTime, TimeOfferInfo offerInfo,
                        std::function<void()> onOfferAsked, bool wasOffered)
        : offerType(offerType),
          getProgress(std::move(getProgress)),
          getTime(std::move(getTime)),
          offerInfo(std::move(offerInfo)),
          onOfferAsked(std::move(onOfferAsked)),
          wasOffered(wasOffered) {}

    TimeLimitedOfferType offerType;
    std::function<float()> getProgress;
    /// May be none.
    std::function<std::string()> getTime;
    TimeOfferInfo offerInfo;
    std::function<void()> onOfferAsked;
    bool wasOffered;
};
