#pragma once

#include <string>
#include <vector>

#include "core/save/HotelId.h"
#include "core/ui/LocalizationKeys.h"
#include "engine/Engine.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Sprite.h"
#include "progression/upgrades/FloorZoneType.h"
#include "ui/popups/PopupOptionInfo.h"

/// The designs a guest room can be given at each level of each hotel, the icon and name of each kind of pay pad, and
/// how the pieces of a new design grow in. A data asset that the game data refers to.
class RoomUpgradeData {
public:
    /// One design on offer, as the design popup shows it.
    using PopupOptionInfo = ::PopupOptionInfo;

    /// The designs offered to a room of `hotel` that stands at `level`.
    struct OptionsByLevel {
        HotelId hotel = HotelId::None;
        int level = 0;
        /// How much more the room earns at the next level; shown with the designs.
        float moneyMuptiplier = 1;
        std::vector<PopupOptionInfo> options;

        DESIGNER_FIELDS(hotel, level, moneyMuptiplier, options)
    };

    /// The icon and name of a kind of pay pad.
    struct IconVisualInfo {
        FloorZoneType type = FloorZoneType::None;
        engine::SpriteAsset icon;
        LocalizationKeys name = LocalizationKeys::None;
        /// The pattern the name is written into, when not empty.
        std::string specialFormat;

        DESIGNER_FIELDS(type, icon, name, specialFormat)
    };

    /// Null when the hotel has no designs for that level.
    const OptionsByLevel* GetOptionsBylevel(HotelId hotel, int level) const;
    /// Null when no entry is of that kind.
    const IconVisualInfo* GetIconInfoByZoneType(FloorZoneType type) const;

    float RoomItemScaleDuration() const { return roomItemScaleDuration; }
    const engine::Curve& RoomItemScaleCurve() const { return roomItemScaleCurve; }
    const engine::SpriteAsset& ZoneUnlockIcon() const { return zoneUnlockIcon; }

    std::vector<OptionsByLevel> roomUpgradeOptions;
    /// Seconds that a piece of a new design takes to grow in.
    float roomItemScaleDuration = 0.4f;
    engine::Curve roomItemScaleCurve;
    std::vector<IconVisualInfo> zonesIcons;
    /// The icon of an area on the level-up popup.
    engine::SpriteAsset zoneUnlockIcon;

    DESIGNER_FIELDS(roomUpgradeOptions, roomItemScaleDuration, roomItemScaleCurve, zonesIcons, zoneUnlockIcon)
};
