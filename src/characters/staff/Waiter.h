#pragma once

#include <string_view>
#include <vector>

#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/TransferableItemType.h"
#include "characters/movement/AIMovement.h"
#include "characters/staff/WorkerSkinHandler.h"
#include "engine/Engine.h"

class AIMovement;
class Bubble;
class CharacterItemsHolder;
class IHotelSession;
class ItemsHolderBase;
class SupplierAnimator;
class TargetAmountHolder;

/// A hired waiter: it plans a trip over the open tables' missing dishes up to what it can carry, fetches them shelf
/// by shelf, serves the tables that still miss what it carries, throws what nobody wants into the bin once its hands
/// are full, and waits at its station when there is nothing to do. It thinks on one frame in six.
class Waiter : public engine::Behaviour {
public:
    NESTED_ENUM(WaiterState, None = 0, CollectingItems = 1, CustomerServing = 2, Waiting = 3, Throwing = 4);
    /// Frames skipped between two thoughts.
    static constexpr int FramesToUpdateState = 5;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Initialize(int level, float speed, int maxItemsCount, engine::Ref<engine::Object> collectionPoint,
                    engine::Ref<IHotelSession> session, const std::vector<engine::Ref<ItemsHolderBase>>& foodShelves,
                    engine::Ref<ItemsHolderBase> bin);
    void UpdateParameters(int level, float speed, int maxItemsCount, bool useVfx);
    /// The workers boost; 1 without one.
    void SetSpeedScaler(float scaler);
    /// A table got its order; a waiting waiter sets off at once.
    void AddNewTarget(TargetAmountHolder& customerTarget);
    void RemoveTarget(TargetAmountHolder& customerTarget);
    /// Carried, and still planned for this trip.
    int RequiredItemsCount() const;
    void SetState(WaiterState newState);

    WaiterState CurrentState() const { return currentState; }
    engine::Ref<AIMovement> Movement() const { return movement; }
    engine::Ref<CharacterItemsHolder> Holder() const { return holder; }
    int MaxItems() const { return maxItems; }
    float Speed() const { return speed; }
    const std::vector<engine::Ref<TargetAmountHolder>>& Targets() const { return targets; }
    engine::Ref<TargetAmountHolder> CurrentTarget() const { return currentTarget; }
    const engine::OrderedMap<TransferableItemType, int>& TargetAmount() const { return targetAmount; }

private:
    void Think();
    void ThinkServing();
    void ThinkCollecting();
    void EnterCollecting();
    void Plan();
    /// Sets off for the first planned kind; false when no shelf holds it, after dropping that kind.
    bool FetchFirstKind();
    void Serve(engine::Ref<TargetAmountHolder> table);
    void WalkTo(const ItemsHolderBase& place);
    void WalkTo(engine::Vec3 position);
    int HeldOf(TransferableItemType type) const;
    engine::Ref<SupplierAnimator> Animator() const;
    void Holder_OnItemsCountUpdated(int count);
    void MakeBubble();

    engine::Ref<AIMovement> movement;
    engine::Ref<WorkerSkinHandler> skinHandler;
    engine::Ref<CharacterItemsHolder> holder;

    engine::Ref<engine::Object> collectionPoint;
    engine::OrderedMap<TransferableItemType, int> targetAmount;
    std::vector<TransferableItemType> collectOrder;
    int maxItems = 1;
    int currentFramesPassed = 0;
    float speed = 0;
    int level = 0;
    engine::Ref<IHotelSession> session;
    std::vector<engine::Ref<ItemsHolderBase>> foodShelves;
    std::vector<engine::Ref<TargetAmountHolder>> targets;
    engine::Ref<ItemsHolderBase> currentShelf;
    engine::Ref<TargetAmountHolder> currentTarget;
    engine::Vec3 currentMovementTarget{0};
    engine::Ref<ItemsHolderBase> bin;
    WaiterState currentState = WaiterState::None;
    engine::Ref<Bubble> bubble;
    bool isListening = false;

    DESIGNER_FIELDS(movement, skinHandler, holder)
};
