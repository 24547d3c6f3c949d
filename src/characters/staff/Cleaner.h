#pragma once

#include "characters/movement/AIMovement.h"
#include "engine/Engine.h"
#include "hotel/parts/ICleaningWorker.h"

class Bubble;
class CleanerAnimator;
class MoneyCollector;
class WorkerSkinHandler;

/// A hired cleaner: it walks where the cleaning dispatcher sends it, fills a dirt spot at its level's rate while it
/// stands in it, and goes back to its wait point when a room is done. The workers boost speeds it up on roller skates.
class Cleaner : public engine::Behaviour, public ICleaningWorker {
public:
    /// Right after the cleaner is made, under its wait point. `cleaningSpeed` is its rate on a dirt spot.
    void Initialize(int level, float speed, bool canCollectMoney, float cleaningSpeed,
                    engine::Ref<engine::Object> collectionPoint);
    /// Every level change: the new pace and look, with the upgrade effect when `useVfx`.
    void UpdateParams(int level, float speed, float cleaningSpeed, bool useVfx);
    /// The workers boost's factor: above 1 the cleaner skates.
    void SetSpeedChangeCoeff(float scaler);
    void SetCleaning(bool value);
    void GoToCollectionPoint();

    float CleaningSpeed() const override { return cleaningSpeed; }
    bool IsFree() const { return isFree; }
    void SetFree(bool value) { isFree = value; }
    float Speed() const { return speed; }
    engine::Ref<AIMovement> Movement() const { return movement; }
    engine::Ref<MoneyCollector> GetMoneyCollector() const { return moneyCollector; }
    engine::Ref<WorkerSkinHandler> SkinHandler() const { return skinHandler; }
    engine::Ref<CleanerAnimator> Animator() const;

private:
    engine::Ref<AIMovement> movement;
    engine::Ref<MoneyCollector> moneyCollector;
    engine::Ref<WorkerSkinHandler> skinHandler;

    engine::Ref<engine::Object> collectionPoint;
    float speed = 0;
    float cleaningSpeed = 0;
    bool isFree = true;
    engine::Ref<Bubble> bubble;

    DESIGNER_FIELDS(movement, moneyCollector, skinHandler)
};
