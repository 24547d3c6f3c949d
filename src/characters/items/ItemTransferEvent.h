#pragma once

#include "characters/items/TransferableItemType.h"
#include "core/events/IEvent.h"
#include "engine/base/Ref.h"

class ItemsHolderBase;

/// An item took off from one holder towards another. Both holders' counts already show the move.
struct ItemTransferEvent : IEvent {
    ItemTransferEvent(TransferableItemType itemType, engine::Ref<ItemsHolderBase> fromHolder,
                      engine::Ref<ItemsHolderBase> toHolder)
        : itemType(itemType), fromHolder(fromHolder), toHolder(toHolder) {}

    TransferableItemType itemType;
    engine::Ref<ItemsHolderBase> fromHolder;
    engine::Ref<ItemsHolderBase> toHolder;
};
