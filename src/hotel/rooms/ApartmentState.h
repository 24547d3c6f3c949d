#pragma once

#include "engine/base/Enum.h"

/// The states of a guest room, and of a rest place by the pool or the fire.
NAMED_ENUM(ApartmentState, Free = 0, Dirty = 1, Reserved = 2, Busy = 3, Cleaning = 4);

/// The states of a dirt spot: clean, dirty, or taken by a hired cleaner.
NAMED_ENUM(FurnitureState, Ready = 0, Dirty = 1, Cleaning = 2);
