#pragma once

#include "engine/base/Enum.h"

/// The kinds of item holders, as the lists of whom a holder gives to and takes from name them.
NAMED_ENUM(ItemsHolderType, None = 0, Player = 1, Trashbin = 2, Shelf = 3, ToiletCabin = 4, Supplier = 5, Table = 6,
           Waiter = 7, Vending = 8, Customer = 9);
