#pragma once

#include "engine/base/Enum.h"

// The kinds that the saved record keeps, by number.

/// A ride for the player; the ride controller knows it as its own TransportType.
NAMED_ENUM(TransportType, None = 0, Monocycle = 1, Pony = 2, Carpet = 3, Suitcase = 4, Barrel = 5, Chair = 6,
           Segway = 7, Fan = 8, HatHelicopter = 9);

NAMED_ENUM(PlayerSkinType, None = 0, PlayerSkinDefault = 1, PlayerSkinGold = 2);

/// A reception desk's receptionist.
NAMED_ENUM(ConciergeId, None = 0, Reception_1 = 1, Reception_2 = 2, Reception_3 = 3);

NAMED_ENUM(CleanerId, None = 0, Cleaner_1 = 1, Cleaner_2 = 2, Cleaner_3 = 3);

NAMED_ENUM(CustomizeTargetType, None = 0, Hotel = 1, Room = 2);

NAMED_ENUM(CustomizationItemType, None = 0, Wallpaper = 1, Bed = 2, Sofa = 3, Floor = 4, Carpet = 5, Picture = 6,
           Curtains = 7, TV = 8);
