#pragma once

#include "engine/ui/Sprite.h"
#include "progression/missions/BaseDailyMissionData.h"

/// A mission as the popup shows it: the base with the icon of its row.
class DailyMissionData : public BaseDailyMissionData {
public:
    engine::SpriteAsset icon;

    DESIGNER_FIELDS_WITH(BaseDailyMissionData, icon)
};
