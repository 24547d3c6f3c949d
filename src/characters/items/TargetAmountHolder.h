#pragma once

#include "characters/items/ItemsHolderBase.h"

/// A place that wants items: either up to a capacity of its own kind, or set amounts of several kinds. The staff ask
/// it what is still missing.
class TargetAmountHolder : public ItemsHolderBase {
public:
    struct ItemAmountInfo {
        TransferableItemType type = TransferableItemType::None;
        int amount = 0;

        DESIGNER_FIELDS(type, amount)
    };
    using Amounts = engine::OrderedMap<TransferableItemType, int>;

    void OnCreate() override;
    /// Adds the wanted amounts, in the map's order, and from now on takes only what they ask for.
    void SetTargetItems(const Amounts& targets);
    /// With targets, each kind's amount still missing (zero or less once met); else what the capacity leaves.
    Amounts GetItemsLeft() const;
    /// Every target is met by the items held, those in the air included; true without targets.
    bool IsFilled() const;
    /// Also forgets the targets, so that a holder in target mode takes nothing until it gets new ones.
    void ClearItems() override;

protected:
    void OnItemStartedFlight(ItemToCarry& item) override;
    void OnItemFlightEnded(ItemToCarry& item) override;
    void OnItemWasGiven(ItemToCarry& item) override;

    std::vector<ItemAmountInfo> targetItemsInfo;
    int maxItemsAmount = 0;
    bool disableItemsOnFlightEnd = true;
    /// Only items that came by flight.
    engine::OrderedMap<TransferableItemType, Items> itemsByType;

private:
    int HeldOf(TransferableItemType type) const;
    bool AcceptsTarget(TransferableItemType type) const;
    bool AcceptsUpToCapacity(TransferableItemType type) const;

    DESIGNER_FIELDS_WITH(ItemsHolderBase, targetItemsInfo, maxItemsAmount, disableItemsOnFlightEnd)
};
