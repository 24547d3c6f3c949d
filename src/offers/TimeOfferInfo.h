#pragma once

#include <string>

#include "core/ui/LocalizationKeys.h"
#include "engine/assets/Fields.h"
#include "engine/base/Enum.h"
#include "engine/ui/Sprite.h"

/// The time-limited boosters.
NAMED_ENUM(TimeLimitedOfferType, None = 0, WorkersBoost = 1, IncomeBoost = 2, CustomBoost = 3);

/// One booster's settings in a hotel. Seconds throughout.
struct TimeOfferInfo {
    TimeLimitedOfferType offerType = TimeLimitedOfferType::None;
    engine::SpriteAsset iconSmall;
    engine::SpriteAsset iconSmallActive;
    engine::Color progressBarColor{0, 0, 0, 0};
    LocalizationKeys boosterText = LocalizationKeys::None;
    LocalizationKeys boosterOfferText = LocalizationKeys::None;
    /// Takes one number: the factor, or for the staff and guest boosters the factor in percent.
    std::string rewardAmountFormat = "x{}";
    engine::SpriteAsset iconBig;
    /// The countdown of the offered badge.
    float showOfferDuration = 0;
    float activeDuration = 0;
    /// The factor while it runs, such as 2 for doubled income.
    float scaler = 1;

    DESIGNER_FIELDS(offerType, iconSmall, iconSmallActive, progressBarColor, boosterText, boosterOfferText,
                    rewardAmountFormat, iconBig, showOfferDuration, activeDuration, scaler)
};
