#pragma once

#include <vector>

#include "characters/items/TransferableItemType.h"
#include "core/events/IEvent.h"
#include "engine/base/Ref.h"

class Supplier;

/// A supplier was hired, or its hire replayed at load: the supply manager hands it the open needs of the kinds it
/// carries.
class BuySupplierEvent : public IEvent {
public:
    BuySupplierEvent(engine::Ref<Supplier> sup, std::vector<TransferableItemType> supplyingTypes)
        : sup(sup), supplyingTypes(std::move(supplyingTypes)) {}

    engine::Ref<Supplier> sup;
    std::vector<TransferableItemType> supplyingTypes;
};
