/*
 * Runs a countdown that ends in one new item. TryGiveBoxes starts it when the shelf is empty and
 * the taker is remembered, OnFrame runs it down and makes the item, and OfferAgain calls
 * TryGiveBoxes for the first remembered taker once the shelf is empty again, which starts the next
 * round.
 */
#include "hotel/storage/StorageShelf.h"

#include <algorithm>

#include "characters/items/ItemToCarry.h"
#include "core/debug/Debug.h"

std::string StorageShelf::ItemPath(TransferableItemType type) { return std::string(engine::EnumName(type)); }

void StorageShelf::OnCreate() {
    ItemsHolderBase::OnCreate();
    LoadItem();
}

engine::Task<> StorageShelf::LoadItem() {
    itemAsset = co_await engine::Template::Load(ItemPath(itemType));
    if (!itemAsset.Prototype().Get<ItemToCarry>()) {
        Debug::LogError(
            fmt::format("The item \"{}\" of shelf {} has no ItemToCarry", ItemPath(itemType), GetObject().Path()));
        itemAsset = {};
    }
}

bool StorageShelf::TryGiveBoxes(ItemsHolderBase& receiver) {
    const bool started = ItemsHolderBase::TryGiveBoxes(receiver);
    const bool remembered =
        std::ranges::any_of(possibleTargetsForItems, [&](const auto& target) { return target.Get() == &receiver; });
    // The base call comes first, so this check sees the items and takers as that call leaves them.
    // A running countdown is not restarted.
    if (currentItems.empty() && remembered && currentTime < 0) currentTime = transferData.LongDelayBetweenItemsAdd();
    return started;
}

void StorageShelf::OnFrame() {
    if (currentTime > 0) {
        currentTime -= engine::Time::Delta();
        if (currentTime <= 0) MakeItem();
    }
    ItemsHolderBase::OnFrame();
    OfferAgain();
}

void StorageShelf::MakeItem() {
    // Reset before the template check, so a shelf whose template has not loaded yet can start
    // another countdown and try again.
    currentTime = -1;
    if (!itemAsset) return;
    ItemToCarry& item = itemAsset.Instantiate<ItemToCarry>({.parent = itemsRoot.Get()});
    item.ItemType = itemType;
    currentItems.emplace_back(item);
}

void StorageShelf::OfferAgain() {
    if (!currentItems.empty() || currentTime > 0 || currentInteractionObject) return;
    std::erase_if(possibleTargetsForItems, [](const auto& target) { return !target; });
    if (!possibleTargetsForItems.empty()) TryGiveBoxes(*possibleTargetsForItems.front());
}

void StorageShelf::OnExitPileTrigger(ItemsHolderBase& holder) {
    // Only the taker being served cancels the countdown; another one walking off leaves it
    // running.
    if (currentInteractionObject.Get() == &holder) currentTime = -1;
    ItemsHolderBase::OnExitPileTrigger(holder);
}
