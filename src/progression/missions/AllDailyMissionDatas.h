#pragma once

#include <memory>

#include "core/save/HotelId.h"
#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "progression/missions/DailyMissionDatas.h"

/// Which mission list each hotel uses.
class AllDailyMissionDatas {
public:
    static constexpr std::string_view kAddress = "missions/AllDailyMissionDatas";

    /// Null for a hotel without a list.
    std::shared_ptr<DailyMissionDatas> Find(HotelId hotel) const {
        const engine::Asset<DailyMissionDatas>* found = _allDatas.Find(hotel);
        return found ? found->Shared() : nullptr;
    }

    engine::OrderedMap<HotelId, engine::Asset<DailyMissionDatas>> _allDatas;

    DESIGNER_FIELDS(_allDatas)
};
