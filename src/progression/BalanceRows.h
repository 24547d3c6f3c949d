#pragma once

#include "core/money/MoneyFields.h"
#include "progression/UpgradeEventType.h"

// The rows of a hotel's balance that the remote tables correct.

/// Rent and tip of a room at one level.
struct RoomIncomeInfo {
    int level = 1;
    Price rentPrice{Currency::Dollar, 10};
    Price tips{Currency::Dollar, 2};

    DESIGNER_FIELDS(level, rentPrice, tips)
};

/// Entry i: the star total at which the hotel rises from level i + 1 to i + 2, and what that pays.
struct HotelLevelInfo {
    int starsCount = 0;
    Price reachReward;

    DESIGNER_FIELDS(starsCount, reachReward)
};

/// Stars paid when an upgrade of this type reaches this level.
struct HotelUpgradeEventInfo {
    UpgradeEventType upgradeType = UpgradeEventType::None;
    int level = 0;
    int starsReward = 0;

    DESIGNER_FIELDS(upgradeType, level, starsReward)
};

/// What a hotel left behind earns from one kind of place at one level.
struct PassiveIncomeInfo {
    UpgradeEventType upgradeType = UpgradeEventType::None;
    int level = 0;
    /// Money per second.
    float income = 0;

    DESIGNER_FIELDS(upgradeType, level, income)
};
