#pragma once

#include "engine/base/Enum.h"

/// The full-screen layers; the numbers are stored.
NAMED_ENUM(ScreenType, None = 0, Loader = 1, Hud = 2);
