#pragma once

#include "engine/base/Enum.h"

/// The activity a mission counts. The member name is part of the mission's preference keys, so a rename loses the
/// players' progress.
NAMED_ENUM(DailyMissionType, custom = 0, income = 1, unlockRoom = 2, upgradeRoom = 3, carryObject = 4, unlockWorker = 5,
           upgradeWorkerr = 6, speedBoost = 7, workerBoost = 8, customBoost = 9, incomeBoost = 10,
           missionComplete = 11);
