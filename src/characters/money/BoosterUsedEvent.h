#pragma once

#include "core/events/IEvent.h"
#include "engine/base/Enum.h"

/// The time-limited boosters.
NAMED_ENUM(TimeLimitedOfferType, None = 0, WorkersBoost = 1, IncomeBoost = 2, CustomBoost = 3);

/// A time-limited booster started (`wasUsed`) or its active time ran out. Bills read the income booster's factor from
/// it; the offers send it.
struct BoosterUsedEvent : IEvent {
    struct TimeOfferInfo {
        /// The booster's factor, such as 2 for doubled income.
        float scaler = 1;
    };

    BoosterUsedEvent(TimeLimitedOfferType limitedOfferType, TimeOfferInfo offerInfo, bool wasUsed)
        : limitedOfferType(limitedOfferType), offerInfo(offerInfo), wasUsed(wasUsed) {}

    TimeLimitedOfferType limitedOfferType;
    TimeOfferInfo offerInfo;
    bool wasUsed;
};
