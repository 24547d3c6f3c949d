#pragma once

#include <vector>

#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/TransferableItemType.h"
#include "characters/movement/AIMovement.h"
#include "characters/staff/WorkerSkinHandler.h"
#include "engine/Engine.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "hotel/supply/SupplyManager.h"

class Bubble;
class IHotelSession;
class StorageShelf;
class TrashBin;

/// A hired supplier: it plans a trip over the needs handed to it, collects the items shelf by shelf in the storage
/// room, takes each to a place that still wants it, throws what nobody wants into the bin, and waits at home when
/// there is nothing to do. It thinks on one frame in six.
class Supplier : public engine::Behaviour {
public:
    NESTED_ENUM(ProcessState, None = 0, FollowingGiveTarget = 1, Waiting = 2, Collecting = 3, Throwing = 4,
                GoToCollectPoint = 5);
    /// Frames skipped between two thoughts.
    static constexpr int FramesToUpdateState = 5;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Initialize(int level, float speed, int maxItemsCount, engine::Ref<engine::Object> collectionPoint,
                    engine::Ref<IHotelSession> session, const std::vector<engine::Ref<StorageShelf>>& shelves,
                    const std::vector<TransferableItemType>& types, engine::Ref<TrashBin> bin);
    void UpdateParameters(int level, float speed, int maxItemsCount, bool useVfx);
    /// The workers' speed booster; 1 without one.
    void SetSpeedScaler(float scaler);
    void TryAddNewTarget(const SupplyManager::Need& targetInfo);
    void RemoveTarget(const SupplyManager::Need& targetInfo);
    /// Held, and still to collect on this trip.
    int RequiredItemsCount() const;

    ProcessState CurrentState() const { return currentState; }
    engine::Ref<AIMovement> Movement() const { return movement; }
    engine::Ref<CharacterItemsHolder> Holder() const { return holder; }
    int MaxItems() const { return maxItems; }
    int Level() const { return level; }
    const std::vector<SupplyManager::Need>& Targets() const { return targetsToSupply; }

private:
    void Think();
    void SetState(ProcessState state);
    void EnterCollecting();
    void ThinkGiving();
    void ThinkCollecting();
    void PlanTrip();
    /// Collects the first planned kind at its shelf.
    void CollectNext();
    void WalkTo(engine::Vec3 position);
    /// Whether the agent stands within its stopping distance of the point, on the ground plane.
    bool HasArrived(engine::Vec3 position) const;
    engine::Vec3 TriggerPosition(const engine::Behaviour& holderBehaviour) const;
    /// What the need's place still wants of each kind.
    engine::OrderedMap<TransferableItemType, int> NeedOf(const SupplyManager::SupplyInfo& need) const;
    int HeldOf(TransferableItemType type) const;
    void AcceptNothing();
    void Holder_OnItemsCountUpdated(int count);
    void MakeBubble();

    engine::Ref<AIMovement> movement;
    engine::Ref<CharacterItemsHolder> holder;
    engine::Ref<WorkerSkinHandler> skinHandler;

    engine::OrderedMap<TransferableItemType, int> targetItems;
    std::vector<TransferableItemType> collectOrder;
    int maxItems = 1;
    int currentFramesPassed = 0;
    float speed = 0;
    int level = 0;
    std::vector<TransferableItemType> types;
    ProcessState currentState = ProcessState::None;
    engine::Ref<engine::Object> collectionPoint;
    engine::Vec3 movementTarget{0};
    SupplyManager::Need target;
    std::vector<SupplyManager::Need> targetsToSupply;
    engine::Ref<IHotelSession> session;
    std::vector<engine::Ref<StorageShelf>> shelves;
    engine::Ref<StorageShelf> targetShelf;
    engine::Ref<TrashBin> bin;
    engine::Ref<Bubble> bubble;
    bool isListening = false;

    DESIGNER_FIELDS(movement, holder, skinHandler)
};
