/*
 * Turns supply events into lists of open needs, one list per item kind, and passes each change on
 * to the registered suppliers of that kind. An Empty event opens a need, any other state closes
 * it, and a hire event registers a supplier. The manager and the suppliers share one Need object,
 * so Close hands out the same pointer that Open gave them.
 */
#include "hotel/supply/SupplyManager.h"

#include <algorithm>

#include "characters/items/ItemsHolderBase.h"
#include "core/events/GameEventSystem.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/supply/BuySupplierEvent.h"
#include "hotel/supply/OnSupplyItemStateChanged.h"
#include "hotel/supply/Supplier.h"

void SupplyManager::Initialize(engine::Ref<IHotelSession> gameSession) {
    session = gameSession;
    session->EventBus().Listener.Add(this, &SupplyManager::Events_Listener);
    isListening = true;
}

void SupplyManager::Deinitialize() {
    // The flag makes a repeated call, or one without Initialize before it, skip the removal.
    if (isListening && session) session->EventBus().Listener.Remove(this, &SupplyManager::Events_Listener);
    isListening = false;
}

void SupplyManager::Events_Listener(const IEvent& record) {
    using State = OnSupplyItemStateChanged::SupplyItemState;
    if (const auto* supply = record.As<OnSupplyItemStateChanged>()) {
        ItemsHolderBase* holder = supply->holder.Get();
        if (!holder) return;
        if (supply->itemState == State::Empty) {
            Open(*holder, supply->itemsToFill);
        } else {
            Close(*holder);
        }
    } else if (const auto* hire = record.As<BuySupplierEvent>()) {
        if (hire->sup) Register(hire->sup, hire->supplyingTypes);
    }
}

template <class Action>
void SupplyManager::ForSuppliersOf(TransferableItemType type, Action action) {
    for (const Registered& registered : supplierTypes) {
        if (registered.supplier && std::ranges::find(registered.types, type) != registered.types.end()) {
            action(*registered.supplier);
        }
    }
}

void SupplyManager::Open(ItemsHolderBase& holder, int itemsToFill) {
    std::vector<Need>& needs = itemsToSupply[holder.ItemType()];
    // A holder has at most one open need: a second Empty report changes nothing, and the first
    // countToFill stays.
    if (std::ranges::any_of(needs, [&](const Need& need) { return need->supplyItem.Get() == &holder; })) return;
    const Need need = std::make_shared<SupplyInfo>(holder, itemsToFill);
    needs.push_back(need);
    ForSuppliersOf(holder.ItemType(), [&](Supplier& supplier) { supplier.TryAddNewTarget(need); });
}

void SupplyManager::Close(ItemsHolderBase& holder) {
    // Find gives null for a kind that never had a need, so closing does not create an empty list
    // as the indexing in Open would.
    std::vector<Need>* needs = itemsToSupply.Find(holder.ItemType());
    if (!needs) return;
    const auto found =
        std::ranges::find_if(*needs, [&](const Need& need) { return need->supplyItem.Get() == &holder; });
    if (found == needs->end()) return;
    // The erase drops the manager's share and invalidates the iterator; this copy keeps the need
    // alive for the suppliers.
    const Need need = *found;  // NOLINT(performance-unnecessary-copy-initialization): the entry is erased next
    needs->erase(found);
    ForSuppliersOf(holder.ItemType(), [&](Supplier& supplier) { supplier.RemoveTarget(need); });
}

void SupplyManager::Register(engine::Ref<Supplier> supplier, const std::vector<TransferableItemType>& types) {
    supplierTypes.push_back({supplier, types});
    // Needs opened before the hire are replayed here, kind by kind in their opening order; later
    // ones arrive through Open.
    for (const TransferableItemType type : types) {
        if (const std::vector<Need>* needs = itemsToSupply.Find(type)) {
            for (const Need& need : *needs) supplier->TryAddNewTarget(need);
        }
    }
}
