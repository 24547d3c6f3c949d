#pragma once

#include "engine/base/Enum.h"

/// What a card of the level-up popup announces. The numbers are stored.
NAMED_ENUM(StarsUnlockItemType, None = 0, Zone = 1, Transport = 2, Design = 3, Hotel = 4);
