#pragma once

#include <vector>

#include "characters/items/TransferableItemType.h"
#include "engine/Engine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Sprite.h"

/// The timings and eases of items flying between holders, and the icons of the item kinds. A data asset that the
/// game data refers to.
class ItemsTransferData {
public:
    struct ItemIconByType {
        TransferableItemType type = TransferableItemType::None;
        engine::SpriteAsset icon;

        DESIGNER_FIELDS(type, icon)
    };

    float ShortDelayBetweenItemsAdd() const { return shortDelayBetweenItemsAdd; }
    float LongDelayBetweenItemsAdd() const { return longDelayBetweenItemsAdd; }
    float BoxFlightDuration() const { return boxFlightDuration; }
    float FlightYAddition() const { return flightYAddition; }
    const engine::Curve& FlightCurveY() const { return flightCurveY; }
    engine::Ease FlightCurveXZ() const { return flightCurveXZ; }

    /// The icon of the first entry of that kind; null when there is none.
    const engine::SpriteAsset* GetItemIcon(TransferableItemType type) const;

    /// Seconds between two pulls of an ordinary holder.
    float shortDelayBetweenItemsAdd = 0.05f;
    /// Seconds between two pulls of a holder with the long load; also a storage shelf's refill delay.
    float longDelayBetweenItemsAdd = 0.5f;
    float boxFlightDuration = 0.2f;
    /// How far an arc rises above its start.
    float flightYAddition = 1;
    engine::Curve flightCurveY;
    engine::Ease flightCurveXZ = engine::Ease::OutQuad;
    std::vector<ItemIconByType> itemsIcons;

    DESIGNER_FIELDS(shortDelayBetweenItemsAdd, longDelayBetweenItemsAdd, boxFlightDuration, flightYAddition,
                    flightCurveY, flightCurveXZ, itemsIcons)
};
