#pragma once

#include <functional>
#include <string>

#include "core/events/IEvent.h"
#include "offers/TimeOfferInfo.h"

/// A time-limited booster started (`wasUsed`) or its active time ran out. Staff, bills and guests take their factor
/// from it; the HUD shows the running badge.
struct BoosterUsedEvent : IEvent {
    using TimeOfferInfo = ::TimeOfferInfo;

    BoosterUsedEvent(TimeLimitedOfferType limitedOfferType, TimeOfferInfo offerInfo, bool wasUsed,
                     std::function<float()> getProgress = {}, std::function<std::string()> getTime = {})
        : limitedOfferType(limitedOfferType),
          getProgress(std::move(getProgress)),
          getTime(std::move(getTime)),
          offerInfo(std::move(offerInfo)),
          wasUsed(wasUsed) {}

    TimeLimitedOfferType limitedOfferType;
    /// None when it ended.
    std::function<float()> getProgress;
    std::function<std::string()> getTime;
    TimeOfferInfo offerInfo;
    bool wasUsed;
};
