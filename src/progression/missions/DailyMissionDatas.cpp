/*
 * Looks a mission up by linear search; the returned pointer dangles once the vector reallocates.
 */
#include "progression/missions/DailyMissionDatas.h"

#include <algorithm>

DailyMissionData* DailyMissionDatas::Find(DailyMissionType type) {
    const auto found = std::ranges::find(baseDailyMissionDatas, type, &DailyMissionData::missionType);
    return found == baseDailyMissionDatas.end() ? nullptr : &*found;
}
