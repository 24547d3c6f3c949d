#pragma once

#include "engine/assets/Fields.h"

/// The hotel catalogue. The remote configuration replaces both limits at start-up.
class HotelsData {
public:
    static constexpr int kDefaultLimit = 3000;

    /// The most money that waits in a hotel left behind.
    int hotelAccumulationLimit = kDefaultLimit;
    /// Waiting money from which the map calls the player's attention.
    int hotelIncomeLimitToNotify = kDefaultLimit;

    DESIGNER_FIELDS(hotelAccumulationLimit, hotelIncomeLimitToNotify)
};
