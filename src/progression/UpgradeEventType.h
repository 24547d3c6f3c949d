#pragma once

#include "engine/base/Enum.h"

/// What an upgrader applies to. The balance tables name it by its member name exactly as written, and its lower-case
/// name labels stars and analytics.
NAMED_ENUM(UpgradeEventType, None = 0, Room = 1, RoomRw = 2, Zone = 3, Toilet = 4, Cleaner = 5, Reception = 6,
           Supplier = 7, Parking = 8, Parker = 9, Elevator = 10, Restaurant = 11, Waiter = 12, Vending = 13,
           Sunbed = 14, Pool = 15, PoolCleaner = 16, Bar = 17, Barman = 18, FireZone = 19, Fireplace = 20,
           Lumberjack = 21);
