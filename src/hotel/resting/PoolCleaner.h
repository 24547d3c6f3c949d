#pragma once

#include <string_view>
#include <vector>

#include "characters/money/MoneyCollector.h"
#include "characters/movement/AIMovement.h"
#include "characters/staff/WorkerSkinHandler.h"
#include "core/events/IEvent.h"
#include "engine/Engine.h"
#include "hotel/parts/ICleaningWorker.h"

class AIMovement;
class Bubble;
class CleanerAnimator;
class CleaningZone;
class Hallway;
class IHotelSession;
class MoneyCollector;
class RestPlaceBase;

/// A hired attendant of the pool or the fire zone: it walks to the first dirty spot of its list, stands in it with
/// its cleaning animation until the spot is clean, goes on to the next and walks home when none is left. It fills a
/// spot at its own rate. It thinks on one frame in six.
class PoolCleaner : public engine::Behaviour, public ICleaningWorker {
public:
    NESTED_ENUM(State, None = 0, Wait = 1, Followingtarget = 2, Cleaning = 3);
    static constexpr int FramesToUpdateState = 5;
    /// How far from a spot's point the walk may end on the mesh.
    static constexpr float kPathSearchRadius = 0.2f;

    void OnFrame() override;

    void Initialize(engine::Ref<IHotelSession> session, int level, float speed, bool canCollectMoney,
                    float cleaningSpeed, engine::Ref<engine::Object> collectionPoint);
    void UpdateParams(int level, float speed, float cleaningSpeed, bool useVfx);
    /// The workers boost; 1 without one.
    void SetSpeedChangeCoeff(float scaler);
    /// Adds the place's spots that are dirty now.
    void AddTarget(RestPlaceBase& sunBed);
    void RemoveTarget(RestPlaceBase& sunBed);

    float CleaningSpeed() const override { return cleaningSpeed; }
    engine::Ref<AIMovement> Movement() const { return movement; }
    engine::Ref<::MoneyCollector> MoneyCollector() const { return moneyCollector; }
    State CurrentState() const { return currentState; }
    const std::vector<engine::Ref<CleaningZone>>& Targets() const { return targets; }
    float Speed() const { return speed; }

private:
    void SetState(State state);
    void Think();
    bool IsTarget(const engine::Ref<CleaningZone>& zone) const;
    engine::Ref<CleanerAnimator> Animator() const;
    void MakeBubble();

    engine::Ref<AIMovement> movement;
    engine::Ref<::MoneyCollector> moneyCollector;
    engine::Ref<WorkerSkinHandler> skinHandler;

    engine::Ref<engine::Object> collectionPoint;
    float speed = 0;
    float cleaningSpeed = 1;
    int level = 0;
    State currentState = State::None;
    int currentFramesPassed = 0;
    engine::Ref<CleaningZone> currentTarget;
    std::vector<engine::Ref<CleaningZone>> targets;
    engine::Ref<Bubble> bubble;

    DESIGNER_FIELDS(movement, moneyCollector, skinHandler)
};

/// A pool cleaner was hired, or a hired one was brought back as the hotel loaded.
struct BuyPoolCleanerEvent : IEvent {
    BuyPoolCleanerEvent(engine::Ref<PoolCleaner> cleaner, engine::Ref<Hallway> parentSection)
        : cleaner(cleaner), parentSection(parentSection) {}

    engine::Ref<PoolCleaner> cleaner;
    /// Always empty for rest venues.
    engine::Ref<Hallway> parentSection;
};
