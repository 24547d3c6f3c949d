#pragma once

#include <memory>
#include <vector>

#include "characters/items/TransferableItemType.h"
#include "engine/Engine.h"
#include "engine/base/OrderedMap.h"
#include "hotel/parts/IHotelPart.h"

class IEvent;
class ItemsHolderBase;
class Supplier;

/// Keeps the hotel's open needs for items, per kind, and hands each to every hired supplier that carries that kind.
/// Needs are opened and closed only by the places that run out and are stocked again.
class SupplyManager : public engine::Behaviour, public IHotelPart {
public:
    /// One open need, shared by the manager and the suppliers that hold it.
    class SupplyInfo {
    public:
        SupplyInfo(engine::Ref<ItemsHolderBase> holder, int fillCount) : supplyItem(holder), countToFill(fillCount) {}

        engine::Ref<ItemsHolderBase> supplyItem;
        int countToFill;
    };
    using Need = std::shared_ptr<SupplyInfo>;

    void Initialize(engine::Ref<IHotelSession> session) override;
    void Deinitialize() override;

    /// The open needs of that kind, in the order they were opened.
    const std::vector<Need>* Needs(TransferableItemType type) const { return itemsToSupply.Find(type); }

private:
    struct Registered {
        engine::Ref<Supplier> supplier;
        std::vector<TransferableItemType> types;
    };

    void Events_Listener(const IEvent& record);
    void Open(ItemsHolderBase& holder, int itemsToFill);
    void Close(ItemsHolderBase& holder);
    void Register(engine::Ref<Supplier> supplier, const std::vector<TransferableItemType>& types);
    template <class Action>
    void ForSuppliersOf(TransferableItemType type, Action action);

    std::vector<Registered> supplierTypes;
    engine::OrderedMap<TransferableItemType, std::vector<Need>> itemsToSupply;
    engine::Ref<IHotelSession> session;
    bool isListening = false;
};
