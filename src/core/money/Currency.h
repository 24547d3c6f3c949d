#pragma once

#include "engine/base/Enum.h"

/// Stored as its number. The member name is also the preference key of the wallet's balance.
NAMED_ENUM(Currency, Dollar = 0, Ticket = 1, AD = 2);
