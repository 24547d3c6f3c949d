#pragma once

#include <functional>
#include <optional>

#include "core/save/HotelId.h"
#include "engine/ui/Sprite.h"

/// What a hotel level-up asks of the hotel's parts that join later: the elevator, the rides, the room designs, the
/// customisation and the upgrade show queue fill these in when they start. Until then a level-up shows the cards it
/// can and holds nothing back.
namespace LevelUpSeams {

/// The hotel the elevator now leads to, once its way is open; none while there is no elevator.
std::function<std::optional<HotelId>()>& NewHotelUnlocked();
/// The icon of the ride that reaching `level` unlocks in the current hotel; none when no ride comes with it.
std::function<std::optional<engine::SpriteAsset>(int level)>& TransportUnlockIcon();
/// The icon of the new areas that each level opens; the card's own picture while none is given.
std::function<engine::SpriteAsset()>& ZoneUnlockIcon();
/// The icon of the design set of that level; none when the level has none.
std::function<std::optional<engine::SpriteAsset>(int level)>& DesignIcon();
/// Puts the design set of that level on the hotel.
std::function<void(int level)>& ApplyDesignOfLevel();
/// Holds back (true) or lets go (false) the camera shows of newly unlocked pay zones.
std::function<void(bool held)>& HoldUnlockShows();

}  // namespace LevelUpSeams
