#pragma once

#include "core/events/IEvent.h"
#include "engine/base/Enum.h"
#include "engine/base/Ref.h"

class ItemsHolderBase;

/// A place that is stocked by hand ran out, or was stocked again. The holder's item kind is what it needs, and its
/// holder kind tells suppliers how to ask it how much.
struct OnSupplyItemStateChanged : IEvent {
    /// No member is 0.
    NESTED_ENUM(SupplyItemState, None = 1, Empty = 2, Full = 3);

    OnSupplyItemStateChanged(SupplyItemState state, engine::Ref<ItemsHolderBase> holder, int maxItems)
        : itemState(state), holder(holder), itemsToFill(maxItems) {}

    /// Empty opens a need; None and Full close it.
    SupplyItemState itemState;
    engine::Ref<ItemsHolderBase> holder;
    /// How many items a supplier brings for it in one trip.
    int itemsToFill;
};
