/*
 * Drives a waiter as a state machine that fetches dishes from shelves, brings them to tables, and
 * goes to the bin when its full hands hold nothing wanted. Plan turns the tables' missing items
 * into amounts per kind and an order of kinds; FetchFirstKind walks to the shelf of the first kind
 * and tells the holder what it may accept. Think then runs every few frames, compares what is held
 * with the plan and changes state. Holder events only update the carrying animation.
 */
#include "characters/staff/Waiter.h"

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
#include "engine/camera/Camera.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/supply/SupplierAnimator.h"

void Waiter::OnEnable() {
    // The flag keeps repeated enabling from subscribing twice.
    if (!holder || isListening) return;
    holder->OnItemsCountUpdated.Add(this, &Waiter::Holder_OnItemsCountUpdated);
    isListening = true;
}

void Waiter::OnDisable() {
    if (isListening && holder) holder->OnItemsCountUpdated.Remove(this, &Waiter::Holder_OnItemsCountUpdated);
    isListening = false;
}

void Waiter::Initialize(int newLevel, float newSpeed, int maxItemsCount, engine::Ref<engine::Object> home,
                        engine::Ref<IHotelSession> gameSession,
                        const std::vector<engine::Ref<ItemsHolderBase>>& shelves,
                        engine::Ref<ItemsHolderBase> trashBin) {
    collectionPoint = home;
    session = gameSession;
    foodShelves = shelves;
    bin = trashBin;
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    if (movement) movement->Initialize(hotel.Get());
    if (holder) holder->Initialize(session.As<IItemsSession>());
    UpdateParameters(newLevel, newSpeed, maxItemsCount, false);
    SetState(WaiterState::Waiting);
    MakeBubble();
}

void Waiter::MakeBubble() { StaffBubble::Show(bubble, GetObject()); }

void Waiter::UpdateParameters(int newLevel, float newSpeed, int maxItemsCount, bool useVfx) {
    level = newLevel;
    speed = newSpeed;
    maxItems = maxItemsCount;
    if (movement) movement->UpdateSpeed(speed);
    if (skinHandler) skinHandler->UpdateLevel(level, useVfx);
}

void Waiter::SetSpeedScaler(float scaler) {
    if (movement) movement->UpdateSpeed(speed * scaler);
    if (skinHandler) skinHandler->SetWearingRollers(scaler > 1);
    if (const auto animator = Animator()) animator->SetRollersState(scaler > 1);
}

engine::Ref<SupplierAnimator> Waiter::Animator() const {
    return movement ? movement->AnimatorHolder().As<SupplierAnimator>() : nullptr;
}

void Waiter::Holder_OnItemsCountUpdated(int count) {
    if (const auto animator = Animator()) animator->SetCarryingState(count > 0);
}

void Waiter::AddNewTarget(TargetAmountHolder& customerTarget) {
    targets.emplace_back(customerTarget);
    // Only an idle waiter is woken. A busy one finds the new table in the list when it next plans
    // or serves.
    if (currentState == WaiterState::Waiting) SetState(WaiterState::CollectingItems);
}

void Waiter::RemoveTarget(TargetAmountHolder& customerTarget) {
    std::erase_if(targets, [&](const auto& table) { return table.Get() == &customerTarget; });
}

int Waiter::HeldOf(TransferableItemType type) const {
    if (!holder) return 0;
    return static_cast<int>(std::ranges::count_if(holder->CurrentItems(),
                                                  [&](const auto& item) { return item && item->ItemType == type; }));
}

int Waiter::RequiredItemsCount() const {
    int planned = 0;
    for (const auto& [type, amount] : targetAmount) planned += amount;
    return (holder ? holder->CurrentBoxesCount() : 0) + planned;
}

void Waiter::SetState(WaiterState newState) {
    switch (newState) {
        case WaiterState::CollectingItems:
            EnterCollecting();
            return;
        case WaiterState::CustomerServing:
            if (targets.empty()) {
                SetState(WaiterState::Waiting);
                // Returns instead of breaking, because the nested call has already stored Waiting
                // and the assignment at the end would overwrite it with CustomerServing.
                return;
            }
            Serve(targets.front());
            break;
        case WaiterState::Waiting:
            if (collectionPoint) WalkTo(collectionPoint->Position());
            break;
        case WaiterState::Throwing:
            if (bin) WalkTo(*bin);
            break;
        default:
            break;
    }
    currentState = newState;
}

void Waiter::EnterCollecting() {
    Plan();
    if (!FetchFirstKind()) {
        // This cannot recurse endlessly: inside SetState, CustomerServing either serves or falls
        // back to Waiting. A return to collecting has to wait for a later Think.
        SetState(WaiterState::CustomerServing);
        return;
    }
    currentState = WaiterState::CollectingItems;
}

// Shares the free room among tables in list order. With maxItems 4, one item held and a table
// missing 2 of one kind and 3 of another, the first kind gets 2 and the second only 4 - (1 + 2) =
// 1. Later kinds of that same table are entered with 0, and ThinkCollecting drops them without
// waiting.
void Waiter::Plan() {
    if (RequiredItemsCount() >= maxItems) return;
    for (const auto& table : targets) {
        if (!table) continue;
        for (const auto& [type, missing] : table->GetItemsLeft()) {
            const int room = std::max(0, maxItems - RequiredItemsCount());
            // Must come before the += below, which creates the entry. It keeps each kind in
            // collectOrder once, matching the keys of targetAmount.
            if (!targetAmount.contains(type)) collectOrder.push_back(type);
            targetAmount[type] += std::clamp(missing, 0, room);
        }
        if (RequiredItemsCount() >= maxItems) break;
    }
}

// A kind no shelf holds is dropped from the trip, so that the waiter never waits for it.
bool Waiter::FetchFirstKind() {
    while (!collectOrder.empty()) {
        const TransferableItemType type = collectOrder.front();
        const auto shelf = std::ranges::find_if(foodShelves, [&](const auto& s) { return s && s->ItemType() == type; });
        if (shelf != foodShelves.end()) {
            currentShelf = *shelf;
            break;
        }
        Debug::LogError(
            fmt::format("The restaurant of waiter {} has no shelf of {}", GetObject().Path(), engine::EnumName(type)));
        targetAmount.erase(type);
        collectOrder.erase(collectOrder.begin());
    }
    if (collectOrder.empty() || !holder) return false;
    const TransferableItemType type = collectOrder.front();
    const int* planned = targetAmount.Find(type);
    const bool isShort = planned && HeldOf(type) < *planned;
    // isShort is a copy made now, so it does not follow the count as dishes arrive. The limit on
    // full hands is read afresh on each offer, and the next call here replaces the whole
    // condition.
    holder->SetAdditemCondition([this, type, isShort](TransferableItemType item) {
        return holder->CurrentBoxesCount() < maxItems && item == type && isShort;
    });
    WalkTo(*currentShelf);
    return true;
}

void Waiter::Serve(engine::Ref<TargetAmountHolder> table) {
    currentTarget = table;
    // Refuses new dishes on the way to a table, until FetchFirstKind sets another condition.
    if (holder) holder->SetAdditemCondition([](TransferableItemType) { return false; });
    WalkTo(*table);
}

void Waiter::OnFrame() {
    // Skips FramesToUpdateState frames between thoughts; a value of 10 would mean thinking on each
    // eleventh frame.
    if (currentFramesPassed < FramesToUpdateState) {
        ++currentFramesPassed;
        return;
    }
    currentFramesPassed = 0;
    Think();
}

void Waiter::Think() {
    const int held = holder ? holder->CurrentBoxesCount() : 0;
    switch (currentState) {
        case WaiterState::Throwing:
            // One item gone is enough to leave the bin, since that already makes room to collect
            // again.
            if (held < maxItems) SetState(targets.empty() ? WaiterState::Waiting : WaiterState::CollectingItems);
            break;
        case WaiterState::CustomerServing:
            ThinkServing();
            break;
        case WaiterState::CollectingItems:
            ThinkCollecting();
            break;
        default:
            break;
    }
}

void Waiter::ThinkServing() {
    // Tables that are gone must be removed first, because the search below dereferences each
    // remaining one.
    std::erase_if(targets, [](const auto& table) { return !table; });
    if (targets.empty()) {
        SetState(WaiterState::Waiting);
        return;
    }
    const int held = holder ? holder->CurrentBoxesCount() : 0;
    if (held == 0) {
        SetState(WaiterState::CollectingItems);
        return;
    }
    const auto wanting = std::ranges::find_if(targets, [&](const auto& table) {
        return std::ranges::any_of(table->GetItemsLeft(),
                                   [&](const auto& entry) { return entry.second > 0 && HeldOf(entry.first) > 0; });
    });
    if (wanting == targets.end()) {
        // Nothing held is wanted by a table. Full hands must be emptied at the bin before anything
        // else fits, while a waiter with room left can still fetch what is missing.
        SetState(held == maxItems ? WaiterState::Throwing : WaiterState::CollectingItems);
        return;
    }
    // Walks again only when the choice changes; the first table in the list that wants a held kind
    // wins.
    if (*wanting != currentTarget) Serve(*wanting);
}

// Full hands end the kind too, and a waiter still short of it asks the shelf again: a dish handed on during the walk
// or a trip cut short by surplus would otherwise keep it at the shelf for good.
void Waiter::ThinkCollecting() {
    if (collectOrder.empty()) {
        SetState(WaiterState::CustomerServing);
        return;
    }
    const TransferableItemType type = collectOrder.front();
    const int* planned = targetAmount.Find(type);
    const bool isFull = holder && holder->CurrentBoxesCount() >= maxItems;
    if (planned && HeldOf(type) < *planned && !isFull) {
        // Asking again renews the holder's condition with a fresh count. The walk itself is not
        // restarted, since WalkTo ignores an unchanged destination.
        FetchFirstKind();
        return;
    }
    targetAmount.erase(type);
    collectOrder.erase(collectOrder.begin());
    // No further kind would fit, so the rest of the plan is dropped and the waiter serves what it
    // has. The next plan is built anew from what the tables still miss.
    if (isFull) {
        targetAmount.clear();
        collectOrder.clear();
    }
    if (collectOrder.empty() || !FetchFirstKind()) SetState(WaiterState::CustomerServing);
}

void Waiter::WalkTo(const ItemsHolderBase& place) {
    engine::Vec3 at = place.Position();
    // A shelf's or bin's interaction point, where there is one, takes precedence over its own
    // position.
    if (const auto handler = place.InteractionHandler()) at = handler->Position();
    WalkTo(at);
}

void Waiter::WalkTo(engine::Vec3 position) {
    // Levels the target to the wait point's height before the comparison, so that the stored and
    // the new target are compared in the same form.
    if (collectionPoint) position.y = collectionPoint->Position().y;
    // Spares the movement part a repeated order for the same spot. In state None the order goes
    // out regardless, so a first walk is not swallowed by a matching stored target.
    if (position == currentMovementTarget && currentState != WaiterState::None) return;
    currentMovementTarget = position;
    if (movement) movement->SetDestination(position);
}
