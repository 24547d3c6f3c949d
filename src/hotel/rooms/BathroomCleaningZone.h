#pragma once

#include <vector>

#include "core/effects/VfxType.h"
#include "hotel/rooms/CleaningZone.h"

/// A bathroom's dirt spot: while it is dirty, its bathroom pieces drip and splash as well.
class BathroomCleaningZone : public CleaningZone {
public:
    /// A piece that gets an effect while the spot is dirty.
    struct DirtyItemVfxInfo {
        engine::Ref<engine::Object> item;
        VfxType vfxType = VfxType::None;

        DESIGNER_FIELDS(item, vfxType)
    };

protected:
    void State_onChangeState(FurnitureState prevState, FurnitureState currentState) override;

private:
    std::vector<DirtyItemVfxInfo> additionalDirtyItems;
    std::vector<engine::Ref<engine::Object>> dirtyVfx;

    DESIGNER_FIELDS_WITH(CleaningZone, additionalDirtyItems)
};
