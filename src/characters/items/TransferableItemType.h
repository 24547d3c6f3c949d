#pragma once

#include "engine/base/Enum.h"

/// The kinds of carried goods. The member name is also the address of the item's template.
NAMED_ENUM(TransferableItemType, None = 0, ToiletPaper = 1, Can = 2, DishSteak = 3, DishSalad = 4, Towel = 5,
           TowelSingle = 6, Wood = 7);
