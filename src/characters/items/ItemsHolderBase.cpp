/*
 * Moves items between holders by pulling: the giver offers its list, and the receiver copies it
 * and takes items through callbacks that its flight animator runs. TryGiveBoxes and TryAddBoxes
 * set the two partner handles, which mark both sides busy. GetNewItem then picks an item,
 * OnItemStartedFlight changes its owner at take-off rather than at landing, and OnItemFlightEnded
 * records the landing. OnItemsEnded frees the receiver and then the giver. OnFrame offers what is
 * left to receivers that had to wait.
 */
#include "characters/items/ItemsHolderBase.h"

#include <algorithm>

#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemTransferEvent.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/items/TransferAnimationHandler.h"
#include "core/debug/Debug.h"
#include "core/events/GameEventSystem.h"
#include "engine/tween/Tweens.h"
#include "progression/missions/DailyMissionController.h"

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// True when `item` was there.
bool Erase(ItemsHolderBase::Items& list, const ItemToCarry& item) {
    // Matches by identity, not by kind, and keeps the order of the rest, which is the stacking
    // order.
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &item; });
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace

void ItemsHolderBase::OnCreate() {
    transferAnimator = GetObject().Add<TransferAnimationHandler>();
    transferAnimator->OnItemsEnded.Add(this, &ItemsHolderBase::OnItemsEnded);
    if (interactionHandler) interactionHandler->Initialize(*this);
    if (!itemsRoot) itemsRoot = GetObject();
    // Replaces any accept rule set earlier, so owners must set theirs after creation.
    additemCondition = [this](TransferableItemType type) { return AcceptsOwnKind(type); };
}

// With no own kind, an empty holder accepts everything. Items in flight are already in
// currentItems, so the first one pulled fixes the kind for the rest of the same offer.
bool ItemsHolderBase::AcceptsOwnKind(TransferableItemType type) const {
    if (itemType != TransferableItemType::None) return type == itemType;
    if (currentItems.empty() || !currentItems.front()) return true;
    return type == currentItems.front()->ItemType;
}

// Without a session the holder still counts as initialised: it keeps the default timings and sends
// no transfer events.
void ItemsHolderBase::Initialize(engine::Ref<IItemsSession> gameSession) {
    session = gameSession;
    if (session) transferData = session->ItemsTransfer();
    wasInitialized = true;
}

void ItemsHolderBase::OnFrame() {
    if (currentInteractionObject || currentItems.empty() || possibleTargetsForItems.empty()) return;
    std::erase_if(possibleTargetsForItems, [](const auto& target) { return !target; });
    // A receiver that wants nothing takes the offer and ends it at once; the others behind it still get their turn.
    for (std::size_t i = 0; i < possibleTargetsForItems.size(); ++i) {
        // Checked again for each target, since the previous one may have started a transfer or
        // taken the last item.
        if (currentInteractionObject || currentItems.empty()) return;
        if (ItemsHolderBase* target = possibleTargetsForItems[i].Get()) TryGiveBoxes(*target);
    }
}

void ItemsHolderBase::Remember(ItemsHolderBase& receiver) {
    if (!Contains(possibleTargetsForItems, engine::Ref<ItemsHolderBase>(receiver))) {
        possibleTargetsForItems.emplace_back(receiver);
    }
}

void ItemsHolderBase::DropPartner() { currentInteractionObject = {}; }

bool ItemsHolderBase::TryGiveBoxes(ItemsHolderBase& receiver) {
    if (&receiver == this) return false;
    const bool listed = Contains(canGiveToTypes, receiver.holderType);
    if (!listed) return false;
    // Comes before the busy, empty and rule checks, so that a receiver turned away by them is
    // retried from OnFrame. Kinds that are not listed are never remembered.
    Remember(receiver);
    if (currentInteractionObject || currentItems.empty() || !giveCondition(receiver.holderType)) return false;

    // Assigned, not appended: an offer cut short by a vanished receiver leaves no stale copies behind.
    itemsForAdding.assign(currentItems.begin(), currentItems.end());
    // Must be set before the call below: items can leave and the transfer can even end inside it,
    // and those steps clear this handle. Set afterwards, it would leave the giver busy with a
    // finished transfer.
    currentInteractionObject = receiver;
    // True means that the receiver accepted the offer, not that an item moved: its rules may still
    // refuse each one.
    if (receiver.TryAddBoxes(*this, currentItems, true, false)) {
        lastHolderType = receiver.holderType;
        return true;
    }
    itemsForAdding.clear();
    DropPartner();
    return false;
}

// Both sides must agree: the giver lists this holder's kind, and this holder lists the giver's. A
// holder that is already giving or receiving refuses.
bool ItemsHolderBase::TryAddBoxes(ItemsHolderBase& holder, const Items& allItems, bool /*useAnimation*/,
                                  bool /*isImmediate*/) {
    if (currentInteractionObject || !Contains(canAddFromTypes, holder.holderType)) return false;
    if (!wasInitialized) {
        Debug::LogError(fmt::format("Items holder {} received before it was initialised", GetObject().Path()));
        return false;
    }
    currentInteractionObject = holder;
    // Copied because allItems is the giver's live list, which shrinks with each item that leaves.
    itemsForAdding.assign(allItems.begin(), allItems.end());
    currentAddingitemIndex = static_cast<int>(itemsForAdding.size()) - 1;
    // Comes last, since the first pull happens inside it and needs the partner, the offer and the
    // index.
    InitFlightHandler();
    return true;
}

void ItemsHolderBase::InitFlightHandler() {
    const float delay =
        useLongLoadAnimation ? transferData.LongDelayBetweenItemsAdd() : transferData.ShortDelayBetweenItemsAdd();
    transferAnimator->Initialize(
        [this] { return GetNewItem(); }, [this](ItemToCarry& item) { return GetItemLocalPosition(item); },
        [this](ItemToCarry& item) { OnItemStartedFlight(item); }, *itemsRoot,
        [this](ItemToCarry& item) { OnItemFlightEnded(item); }, delay, useYCurve, transferData);
}

bool ItemsHolderBase::Holds(const ItemToCarry& item) const {
    return std::any_of(currentItems.begin(), currentItems.end(), [&](const auto& ref) { return ref.Get() == &item; });
}

// Walks the offer from the top down. With three items the index starts at 2; the pull returns item
// 2 and leaves 1, and the take-off then erases item 2, which shifts nothing below it. A refused
// item is passed over for the rest of this transfer.
ItemToCarry* ItemsHolderBase::GetNewItem() {
    ItemsHolderBase* giver = currentInteractionObject.Get();
    // A vanished giver ends the transfer here; the loop below, which dereferences it, then does
    // not run.
    if (!giver) currentAddingitemIndex = -1;
    currentAddingitemIndex = std::min(currentAddingitemIndex, static_cast<int>(itemsForAdding.size()) - 1);
    while (currentAddingitemIndex >= 0) {
        ItemToCarry* item = itemsForAdding[static_cast<std::size_t>(currentAddingitemIndex--)].Get();
        // The offer is a copy: what the giver has lost since, to another holder or to destruction, is not its to give.
        if (!item || !giver->Holds(*item)) continue;
        if (giver->giveCondition(holderType) && additemCondition(item->ItemType)) return item;
    }
    return nullptr;
}

engine::Vec3 ItemsHolderBase::GetItemLocalPosition(ItemToCarry& /*item*/) { return engine::Vec3{0}; }

// The item joins this holder before the giver lets go of it, and the event goes out last, so its
// listeners see both counts updated. The giver's count event comes before this holder's.
void ItemsHolderBase::OnItemStartedFlight(ItemToCarry& item) {
    Erase(itemsForAdding, item);
    currentItems.emplace_back(item);
    itemsInTransition.emplace_back(item);
    const engine::Ref<ItemsHolderBase> giver = currentInteractionObject;
    if (giver) {
        lastHolderType = giver->holderType;
        giver->OnItemWasGiven(item);
    }
    OnItemsCountUpdated(CurrentBoxesCount());
    if (session) session->ItemEvents().Emit(ItemTransferEvent{item.ItemType, giver, *this});
}

void ItemsHolderBase::OnItemWasGiven(ItemToCarry& item) {
    Erase(currentItems, item);
    Erase(itemsForAdding, item);
    // Passed on before it landed: its flight here stops where it is, and it never lands here.
    if (Erase(itemsInTransition, item)) engine::Tweens::Kill(item.GetObject());
    // The giver is free as soon as its whole offer has left, though items may still be in the air.
    // If some were refused, it stays bound until OnItemsStoppedAdding.
    if (itemsForAdding.empty()) DropPartner();
    OnItemsCountUpdated(CurrentBoxesCount());
}

void ItemsHolderBase::OnItemFlightEnded(ItemToCarry& item) {
    // Removed before the event, so that a listener asking HasItemsInTransition no longer counts
    // this item.
    Erase(itemsInTransition, item);
    ItemFlightEnded(item);
    if (!CountsCarryMission()) return;
    if (const auto missions = DailyMissionController::Ins()) {
        missions->CreaseMissionProgress(DailyMissionType::carryObject, 1);
    }
}

void ItemsHolderBase::OnItemsEnded() {
    itemsForAdding.clear();
    currentAddingitemIndex = -1;
    // Kept in a local, because DropPartner empties the handle that is needed to notify the giver.
    const engine::Ref<ItemsHolderBase> giver = currentInteractionObject;
    DropPartner();
    if (giver) giver->OnItemsStoppedAdding(*this);
}

void ItemsHolderBase::OnItemsStoppedAdding(ItemsHolderBase& receiver) {
    // The giver may have freed itself earlier and begun with another receiver; a late notice from
    // the old one must not end that transfer.
    if (currentInteractionObject.Get() != &receiver) return;
    itemsForAdding.clear();
    DropPartner();
}

void ItemsHolderBase::OnExitPileTrigger(ItemsHolderBase& holder) {
    if (currentInteractionObject.Get() == &holder) {
        transferAnimator->StopBoxesFlight();
        itemsForAdding.clear();
        currentAddingitemIndex = -1;
        DropPartner();
    }
    // Done for partners and waiting holders alike, so OnFrame stops offering to a holder that has
    // left.
    std::erase_if(possibleTargetsForItems, [&](const auto& target) { return target.Get() == &holder; });
}

// Bypasses the accept rule and the partner handshake. Empty handles are skipped, and the count
// event fires once for the whole batch.
void ItemsHolderBase::ForceAddItems(const Items& items) {
    for (const auto& ref : items) {
        if (!ref) continue;
        currentItems.push_back(ref);
        engine::Object& object = ref->GetObject();
        object.SetParent(itemsRoot.Get(), engine::Object::Keep::World);
        object.SetLocalPosition(GetItemLocalPosition(*ref));
        object.SetLocalRotation(engine::kNoRotation);
    }
    OnItemsCountUpdated(CurrentBoxesCount());
}

void ItemsHolderBase::ClearItems() {
    while (!currentItems.empty()) {
        // The handle is copied before the pop, so the item has left the lists by the time it is
        // destroyed.
        const engine::Ref<ItemToCarry> item = currentItems.back();
        currentItems.pop_back();
        if (!item) continue;
        Erase(itemsInTransition, *item);
        item->GetObject().Destroy();
    }
}

bool ItemsHolderBase::HasItemsInTransition() const {
    // An item destroyed in the air never lands, and must not hold the stack up for ever.
    return std::any_of(itemsInTransition.begin(), itemsInTransition.end(), [](const auto& item) { return bool(item); });
}
