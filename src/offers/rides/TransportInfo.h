#pragma once

#include <string>

#include "core/save/SavedEnums.h"
#include "core/ui/LocalizationKeys.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

/// One ride, the same in every hotel: its popup texts and icons, the offer point that stands in the world, the ride
/// the player mounts and how much faster it goes.
struct TransportInfo {
    TransportType offerType = TransportType::None;
    engine::SpriteAsset iconSmall;
    LocalizationKeys boosterText = LocalizationKeys::None;
    LocalizationKeys boosterOfferText = LocalizationKeys::None;
    /// One placeholder: the speed gained, in percent.
    std::string rewardAmountFormat;
    engine::SpriteAsset iconBig;
    /// The offer point.
    engine::Template model;
    engine::Template ingameTransport;
    float speedIncreaseValue = 1;
    /// On the level-up card of the level that unlocks it.
    engine::SpriteAsset iconUnlockStars;

    DESIGNER_FIELDS(offerType, iconSmall, boosterText, boosterOfferText, rewardAmountFormat, iconBig, model,
                    ingameTransport, speedIncreaseValue, iconUnlockStars)
};

/// A ride that the unlock of an upgrader grants, for good and in every hotel.
struct TransportUnlockInfo {
    TransportType offerType = TransportType::None;
    std::string unlockedItemName;

    DESIGNER_FIELDS(offerType, unlockedItemName)
};
