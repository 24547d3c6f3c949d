/*
 * Drives a supplier through a small state machine: wait at home, walk to the storage, collect what
 * the open needs ask for, carry it to the places that want it, and throw away a full load that
 * nobody wants. Think decides when to move on, and SetState does what entering a state takes, such
 * as walking or changing what the holder may take and give. PlanTrip fills targetItems and
 * collectOrder, which CollectNext and ThinkCollecting then work off shelf by shelf. Initialize
 * must come first, since it sets the home, shelves and bin these steps use.
 */
#include "hotel/supply/Supplier.h"

#include <algorithm>

#include "characters/camera/CameraController.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/items/TargetAmountHolder.h"
#include "characters/movement/AIMovement.h"
#include "characters/staff/StaffBubble.h"
#include "core/debug/Debug.h"
#include "core/ui/Bubble.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/resting/PoolShelf.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/storage/TrashBin.h"
#include "hotel/supply/SupplierAnimator.h"

namespace {
// Drops the height, so that a target above or below the supplier's own position can still be
// reached.
engine::Vec3 OnGround(engine::Vec3 position) { return {position.x, 0, position.z}; }
}  // namespace

void Supplier::OnEnable() {
    // The flag keeps the handler from being added twice when the object is enabled again.
    if (!holder || isListening) return;
    holder->OnItemsCountUpdated.Add(this, &Supplier::Holder_OnItemsCountUpdated);
    isListening = true;
}

void Supplier::OnDisable() {
    if (isListening && holder) holder->OnItemsCountUpdated.Remove(this, &Supplier::Holder_OnItemsCountUpdated);
    isListening = false;
}

void Supplier::Initialize(int newLevel, float newSpeed, int maxItemsCount, engine::Ref<engine::Object> home,
                          engine::Ref<IHotelSession> gameSession, const std::vector<engine::Ref<StorageShelf>>& storage,
                          const std::vector<TransferableItemType>& supplied, engine::Ref<TrashBin> trashBin) {
    collectionPoint = home;
    session = gameSession;
    types = supplied;
    shelves = storage;
    bin = trashBin;
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    if (movement) movement->Initialize(hotel.Get());
    if (holder) holder->Initialize(session.As<IItemsSession>());
    UpdateParameters(newLevel, newSpeed, maxItemsCount, false);
    // Nothing is taken in passing: only a planned trip collects.
    AcceptNothing();
    // Entering Waiting sends the supplier home at once, so the collection point and the movement
    // have to be set up by now.
    SetState(ProcessState::Waiting);
    MakeBubble();
}

void Supplier::MakeBubble() { StaffBubble::Show(bubble, GetObject()); }

void Supplier::UpdateParameters(int newLevel, float newSpeed, int maxItemsCount, bool useVfx) {
    level = newLevel;
    // The plain speed is kept and scalers are applied on top, so they do not add up: from 2, a
    // scaler of 1.5 gives 3, and a scaler of 1 gives 2 again.
    speed = newSpeed;
    maxItems = maxItemsCount;
    if (movement) movement->UpdateSpeed(speed);
    if (skinHandler) skinHandler->UpdateLevel(level, useVfx);
}

void Supplier::SetSpeedScaler(float scaler) {
    if (movement) movement->UpdateSpeed(speed * scaler);
    if (skinHandler) skinHandler->SetWearingRollers(scaler > 1);
    if (const auto animator = movement ? movement->AnimatorHolder().As<SupplierAnimator>() : nullptr) {
        animator->SetRollersState(scaler > 1);
    }
}

void Supplier::Holder_OnItemsCountUpdated(int count) {
    if (const auto animator = movement ? movement->AnimatorHolder().As<SupplierAnimator>() : nullptr) {
        animator->SetCarryingState(count > 0);
    }
}

void Supplier::TryAddNewTarget(const SupplyManager::Need& targetInfo) {
    // Needs are matched by place, so a place that reports again while its need is open does not
    // get a second entry.
    const bool known = std::ranges::any_of(
        targetsToSupply, [&](const auto& need) { return need->supplyItem == targetInfo->supplyItem; });
    if (!known) targetsToSupply.push_back(targetInfo);
}

void Supplier::RemoveTarget(const SupplyManager::Need& targetInfo) { std::erase(targetsToSupply, targetInfo); }

int Supplier::HeldOf(TransferableItemType type) const {
    if (!holder) return 0;
    const auto& items = holder->CurrentItems();
    return static_cast<int>(
        std::ranges::count_if(items, [&](const auto& item) { return item && item->ItemType == type; }));
}

// Counts the load the supplier will have once the plan is done: what it holds now plus what is
// still missing. Holding 2 of one kind with 3 wanted, and none of another with 2 wanted, gives 2 +
// 1 + 2 = 5. The floor of 0 keeps a surplus of one kind from hiding a shortage of another.
int Supplier::RequiredItemsCount() const {
    int toCollect = 0;
    for (const auto& [type, wanted] : targetItems) toCollect += std::max(0, wanted - HeldOf(type));
    return (holder ? holder->CurrentBoxesCount() : 0) + toCollect;
}

void Supplier::OnFrame() {
    // With a setting of 4, four frames are skipped and the fifth one thinks.
    if (++currentFramesPassed <= FramesToUpdateState) return;
    currentFramesPassed = 0;
    Think();
}

void Supplier::Think() {
    const int held = holder ? holder->CurrentBoxesCount() : 0;
    switch (currentState) {
        case ProcessState::FollowingGiveTarget:
            ThinkGiving();
            break;
        case ProcessState::Waiting:
            if (!collectionPoint || !HasArrived(collectionPoint->Position())) break;
            if (held == 0 && RequiredItemsCount() == 0 && targetsToSupply.empty()) break;
            // The left side is larger only when an earlier plan is still short of items. A fresh
            // need with empty hands gives 0 > 0, so it goes to FollowingGiveTarget first, and
            // ThinkGiving sends the supplier on to the storage.
            SetState(RequiredItemsCount() > held ? ProcessState::GoToCollectPoint : ProcessState::FollowingGiveTarget);
            break;
        case ProcessState::Collecting:
            ThinkCollecting();
            break;
        case ProcessState::Throwing:
            // One item gone is enough to leave the bin; the rest of the load is kept for later
            // needs.
            if (held >= maxItems) break;
            SetState(targetsToSupply.empty() ? ProcessState::Waiting : ProcessState::GoToCollectPoint);
            break;
        case ProcessState::GoToCollectPoint:
            if (HasArrived(movementTarget)) SetState(ProcessState::Collecting);
            break;
        default:
            break;
    }
}

void Supplier::ThinkGiving() {
    if (targetsToSupply.empty()) {
        SetState(ProcessState::Waiting);
        return;
    }
    if (!holder || holder->CurrentBoxesCount() == 0) {
        SetState(ProcessState::GoToCollectPoint);
        return;
    }
    // Picks the first need whose place still lacks at least one item of a kind in hand. Needs that
    // this load cannot help are passed over, whatever their place in the list.
    const auto wanted = std::ranges::find_if(targetsToSupply, [&](const SupplyManager::Need& need) {
        const auto left = NeedOf(*need);
        return std::ranges::any_of(left,
                                   [&](const auto& entry) { return entry.second >= 1 && HeldOf(entry.first) > 0; });
    });
    if (wanted == targetsToSupply.end()) {
        // Nobody wants this load. With room left, the supplier fetches something useful on top of
        // it; with full hands it must throw items away first, or it could never collect.
        SetState(holder->CurrentBoxesCount() >= maxItems ? ProcessState::Throwing : ProcessState::GoToCollectPoint);
        return;
    }
    // Already on the way there, so the walk is not started anew.
    if (*wanted == target) return;
    target = *wanted;
    AcceptNothing();
    if (target->supplyItem) WalkTo(TriggerPosition(*target->supplyItem));
}

void Supplier::ThinkCollecting() {
    if (collectOrder.empty()) {
        SetState(ProcessState::FollowingGiveTarget);
        return;
    }
    const TransferableItemType type = collectOrder.front();
    const int* wanted = targetItems.Find(type);
    // Stays at the shelf while this kind is short and there is room in the hands.
    if (wanted && HeldOf(type) < *wanted && holder && holder->CurrentBoxesCount() < maxItems) return;
    // The kind leaves both lists together: PlanTrip queues a kind only when targetItems does not
    // have it, so a leftover entry would keep it out of the next trip.
    targetItems.erase(type);
    collectOrder.erase(collectOrder.begin());
    if (collectOrder.empty()) {
        AcceptNothing();
        SetState(ProcessState::FollowingGiveTarget);
        return;
    }
    CollectNext();
}

void Supplier::SetState(ProcessState state) {
    switch (state) {
        case ProcessState::FollowingGiveTarget:
            if (targetsToSupply.empty()) {
                SetState(ProcessState::Waiting);
                // The inner call has already set the state; going on to the last line would
                // overwrite it.
                return;
            }
            // A first guess only: ThinkGiving switches to another need when this one has no use
            // for the load.
            target = targetsToSupply.front();
            AcceptNothing();
            if (holder) {
                // The condition reads the target when it is asked, so it follows a switch made in
                // ThinkGiving without being set again. It compares the kind of holder, not the
                // very place.
                holder->SetGiveCondition([this](ItemsHolderType type) {
                    return target && target->supplyItem && type == target->supplyItem->HolderType();
                });
            }
            if (target->supplyItem) WalkTo(TriggerPosition(*target->supplyItem));
            break;
        case ProcessState::Waiting:
            if (collectionPoint) WalkTo(collectionPoint->Position());
            break;
        case ProcessState::Collecting:
            PlanTrip();
            // The plan is empty when the hands are already full or no need has a place left, so
            // the supplier goes to give what it holds.
            if (collectOrder.empty()) {
                SetState(ProcessState::FollowingGiveTarget);
                return;
            }
            CollectNext();
            break;
        case ProcessState::Throwing:
            if (holder) holder->SetGiveCondition([](ItemsHolderType) { return true; });
            if (bin) WalkTo(TriggerPosition(*bin));
            break;
        case ProcessState::GoToCollectPoint:
            // The first shelf only serves as the way into the storage; the trip is planned on
            // arrival, with the needs open at that moment.
            if (!shelves.empty() && shelves.front()) WalkTo(TriggerPosition(*shelves.front()));
            break;
        default:
            break;
    }
    currentState = state;
}

// Shares the free room out among the needs in list order. With room for 5 and empty hands, needs
// of 3 and 4 of two kinds become 3 and 2. Needs of the same kind add up under one entry in
// collectOrder. The numbers in targetItems are totals to have in hand, so items already carried
// count towards them.
void Supplier::PlanTrip() {
    if (RequiredItemsCount() >= maxItems) return;
    for (const SupplyManager::Need& need : targetsToSupply) {
        if (!need->supplyItem) continue;
        const TransferableItemType type = need->supplyItem->ItemType();
        // Worked out anew for each need, because the entries before it have used up room.
        const int room = maxItems - RequiredItemsCount();
        if (!targetItems.Find(type)) collectOrder.push_back(type);
        targetItems[type] += std::clamp(need->countToFill, 0, std::max(room, 0));
        if (RequiredItemsCount() >= maxItems) break;
    }
}

// Aims at the shelf of the first kind in the queue. Kinds without a shelf are logged and dropped
// from both lists, so that one of them cannot hold up the trip.
void Supplier::CollectNext() {
    while (!collectOrder.empty()) {
        const TransferableItemType type = collectOrder.front();
        const auto shelf = std::ranges::find_if(shelves, [&](const auto& s) { return s && s->ItemType() == type; });
        if (shelf != shelves.end()) {
            targetShelf = *shelf;
            break;
        }
        Debug::LogError(
            fmt::format("The storage of supplier {} has no shelf of {}", GetObject().Path(), engine::EnumName(type)));
        targetItems.erase(type);
        collectOrder.erase(collectOrder.begin());
    }
    if (collectOrder.empty() || !holder) {
        SetState(ProcessState::FollowingGiveTarget);
        return;
    }
    const TransferableItemType type = collectOrder.front();
    // Takes only the kind being collected, up to its planned number, so shelves passed on the way
    // add nothing. A kind already erased from the plan is refused.
    holder->SetAdditemCondition([this, type](TransferableItemType item) {
        const int* wanted = targetItems.Find(type);
        return item == type && holder->CurrentBoxesCount() < maxItems && wanted && HeldOf(type) < *wanted;
    });
    holder->SetGiveCondition([](ItemsHolderType) { return false; });
    WalkTo(TriggerPosition(*targetShelf));
}

void Supplier::AcceptNothing() {
    if (holder) holder->SetAdditemCondition([](TransferableItemType) { return false; });
}

// An empty answer means nothing is wanted there. That covers a place that is gone and the holder
// kinds not listed here, so ThinkGiving passes over such needs.
engine::OrderedMap<TransferableItemType, int> Supplier::NeedOf(const SupplyManager::SupplyInfo& need) const {
    ItemsHolderBase* place = need.supplyItem.Get();
    if (!place) return {};
    switch (place->HolderType()) {
        case ItemsHolderType::ToiletCabin:
        case ItemsHolderType::Vending:
            if (const auto* wanting = dynamic_cast<const TargetAmountHolder*>(place)) return wanting->GetItemsLeft();
            return {};
        case ItemsHolderType::Shelf:
            if (const auto* rack = dynamic_cast<const PoolShelf*>(place)) return rack->GetItemsToFill();
            return {};
        default:
            return {};
    }
}

// Aims at the interaction handler where there is one, since that can stand apart from the place
// itself. The height comes from the home point.
engine::Vec3 Supplier::TriggerPosition(const engine::Behaviour& place) const {
    engine::Vec3 at = place.Position();
    if (const auto* items = dynamic_cast<const ItemsHolderBase*>(&place)) {
        if (const auto handler = items->InteractionHandler()) at = handler->Position();
    }
    at.y = collectionPoint ? collectionPoint->Position().y : at.y;
    return at;
}

void Supplier::WalkTo(engine::Vec3 position) {
    // Remembered because Think checks arrival at the storage against this point.
    movementTarget = position;
    if (movement) movement->SetDestination(position);
}

// Arrived means within the stopping distance on the ground, or that the agent reports the end of a
// route that is no longer pending. The agent speaks of its own destination, so the position passed
// in must be the one last given to WalkTo, as it is in both calls from Think.
bool Supplier::HasArrived(engine::Vec3 position) const {
    const engine::Ref<engine::NavAgent> agent = movement ? movement->Agent() : nullptr;
    const float stopping = agent ? agent->stoppingDistance : 0;
    if (glm::distance(OnGround(Position()), OnGround(position)) <= stopping) return true;
    return agent && !agent->IsPending() && agent->HasArrived();
}
