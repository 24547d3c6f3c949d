/*
 * Decides which items a place still takes and keeps count of what it holds per kind. Creation
 * installs one of two accept rules in the base class: a total capacity when there are no targets,
 * or a wanted amount per kind. An item enters the count at take-off, not at landing, so a later
 * pull already sees those in the air. Giving an item away takes it out again.
 */
#include "characters/items/TargetAmountHolder.h"

#include <algorithm>

#include "characters/items/ItemToCarry.h"

void TargetAmountHolder::OnCreate() {
    ItemsHolderBase::OnCreate();
    if (targetItemsInfo.empty()) {
        SetAdditemCondition([this](TransferableItemType type) { return AcceptsUpToCapacity(type); });
    } else {
        SetAdditemCondition([this](TransferableItemType type) { return AcceptsTarget(type); });
    }
}

int TargetAmountHolder::HeldOf(TransferableItemType type) const {
    const Items* items = itemsByType.Find(type);
    if (!items) return 0;
    // An item that was destroyed where it lay no longer counts.
    return static_cast<int>(std::count_if(items->begin(), items->end(), [](const auto& ref) { return bool(ref); }));
}

bool TargetAmountHolder::AcceptsTarget(TransferableItemType type) const {
    const auto target = std::find_if(targetItemsInfo.begin(), targetItemsInfo.end(),
                                     [&](const ItemAmountInfo& info) { return info.type == type; });
    if (target == targetItemsInfo.end()) return false;
    // With 3 wanted and 2 held one more is taken; at 3 held the kind is refused.
    return HeldOf(type) < target->amount;
}

bool TargetAmountHolder::AcceptsUpToCapacity(TransferableItemType type) const {
    return CurrentBoxesCount() < maxItemsAmount && AcceptsOwnKind(type);
}

void TargetAmountHolder::SetTargetItems(const Amounts& targets) {
    for (const auto& [type, amount] : targets) targetItemsInfo.push_back({type, amount});
    // A holder created without targets still runs on the capacity rule, so the rule has to be
    // switched here too.
    SetAdditemCondition([this](TransferableItemType type) { return AcceptsTarget(type); });
}

TargetAmountHolder::Amounts TargetAmountHolder::GetItemsLeft() const {
    Amounts left;
    if (!targetItemsInfo.empty()) {
        for (const ItemAmountInfo& info : targetItemsInfo) left[info.type] = info.amount - HeldOf(info.type);
    } else if (CurrentBoxesCount() < maxItemsAmount) {
        // With room for 5 and 3 held, the single entry says 2. A full holder returns an empty map,
        // not a zero entry.
        left[itemType] = maxItemsAmount - CurrentBoxesCount();
    }
    return left;
}

bool TargetAmountHolder::IsFilled() const {
    return std::all_of(targetItemsInfo.begin(), targetItemsInfo.end(),
                       [&](const ItemAmountInfo& info) { return HeldOf(info.type) >= info.amount; });
}

void TargetAmountHolder::OnItemStartedFlight(ItemToCarry& item) {
    itemsByType[item.ItemType].emplace_back(item);
    ItemsHolderBase::OnItemStartedFlight(item);
}

void TargetAmountHolder::OnItemFlightEnded(ItemToCarry& item) {
    item.GetObject().SetActive(!disableItemsOnFlightEnd);
    ItemsHolderBase::OnItemFlightEnded(item);
}

void TargetAmountHolder::OnItemWasGiven(ItemToCarry& item) {
    if (Items* items = itemsByType.Find(item.ItemType)) {
        // Matched by address, so other items of the same kind stay counted.
        std::erase_if(*items, [&](const auto& ref) { return ref.Get() == &item; });
    }
    ItemsHolderBase::OnItemWasGiven(item);
}

void TargetAmountHolder::ClearItems() {
    ItemsHolderBase::ClearItems();
    itemsByType.clear();
    targetItemsInfo.clear();
}
