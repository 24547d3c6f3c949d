#pragma once

#include <vector>

#include "progression/missions/DailyMissionData.h"

/// The missions of one hotel, a data asset of its own, in display order. A type listed twice counts only at its
/// first entry.
class DailyMissionDatas {
public:
    /// The first mission of that type, or null.
    DailyMissionData* Find(DailyMissionType type);

    std::vector<DailyMissionData> baseDailyMissionDatas;

    DESIGNER_FIELDS(baseDailyMissionDatas)
};
