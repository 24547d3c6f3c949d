/*
 * Passes a cleaner's level, pace and state on to its movement, skin and animator parts, each of
 * which may be absent. Initialize sets up the parts before applying the first parameters through
 * UpdateParams. The stored speed stays the unboosted one, and the animator is reached through the
 * movement part.
 */
#include "characters/staff/Cleaner.h"

#include "characters/camera/CameraController.h"
#include "characters/money/MoneyCollector.h"
#include "characters/staff/CleanerAnimator.h"
#include "characters/staff/StaffBubble.h"
#include "characters/staff/WorkerSkinHandler.h"
#include "core/ui/Bubble.h"
#include "hotel/Hotel.h"

void Cleaner::Initialize(int level, float newSpeed, bool canCollectMoney, float newCleaningSpeed,
                         engine::Ref<engine::Object> point) {
    if (moneyCollector) moneyCollector->Initialize(canCollectMoney);
    collectionPoint = point;
    if (movement) movement->Initialize(InParents<Hotel>().Get());
    UpdateParams(level, newSpeed, newCleaningSpeed, false);
    StaffBubble::Show(bubble, GetObject());
}

void Cleaner::UpdateParams(int level, float newSpeed, float newCleaningSpeed, bool useVfx) {
    speed = newSpeed;
    if (movement) movement->UpdateSpeed(speed);
    cleaningSpeed = newCleaningSpeed;
    if (skinHandler) skinHandler->UpdateLevel(level, useVfx);
}

void Cleaner::SetSpeedChangeCoeff(float scaler) {
    // Scales the stored speed, not the pace in force, so repeated calls do not compound: with
    // speed 2, a factor of 1.5 gives 3 and a later factor of 1 gives 2 again.
    if (movement) movement->UpdateSpeed(speed * scaler);
    const bool isSkating = scaler > 1;
    if (skinHandler) skinHandler->SetWearingRollers(isSkating);
    if (const engine::Ref<CleanerAnimator> animator = Animator()) animator->SetRollersState(isSkating);
}

void Cleaner::SetCleaning(bool value) {
    if (const engine::Ref<CleanerAnimator> animator = Animator()) animator->SetCleaningState(value);
}

void Cleaner::GoToCollectionPoint() {
    if (movement && collectionPoint) movement->SetDestination(collectionPoint->Position());
}

engine::Ref<CleanerAnimator> Cleaner::Animator() const {
    return movement ? movement->AnimatorHolder().As<CleanerAnimator>() : engine::Ref<CleanerAnimator>{};
}
