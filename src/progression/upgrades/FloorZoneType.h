#pragma once

#include "engine/base/Enum.h"

/// The kind of a pay pad, which gives it its icon and its name: a pad that opens something, or one that buys the next
/// level of a room.
NAMED_ENUM(FloorZoneType, None = 0, RoomUnlock = 1, RoomUpgrade = 2);
