#pragma once

#include "engine/base/Enum.h"

/// The effects the game spawns; a member's name is its template's address after VfxService::VfxPath.
NAMED_ENUM(VfxType, None = 0, WorkerUpgrade = 1, VfxWorkerReactive = 2, VfxPlayerSwitch = 3, StarsPoof = 4,
           WaterDripDynamicSharp = 5, WaterfallSharp = 6, WaterGeysirSharp = 7);
