#pragma once

#include "core/save/SavedEnums.h"
#include "engine/assets/Fields.h"

/// A desk's serve point; its queue runs backwards from it along the point's left.
struct QueueEndPosition {
    ConciergeId Id = ConciergeId::None;
    engine::Ref<engine::Object> transform;

    DESIGNER_FIELDS(Id, transform)
};
