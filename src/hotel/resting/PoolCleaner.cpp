/*
 * Moves a worker between dirty zones by a small state machine. AddTarget() and RemoveTarget() edit
 * the list, and Think() compares it with the current zone and picks the next state. SetState()
 * carries out what a state starts with, such as setting a destination or the animation. Removing a
 * zone doesn't interrupt the worker directly; the next Think() notices it.
 */
#include "hotel/resting/PoolCleaner.h"

#include <algorithm>

#include "characters/camera/CameraController.h"
#include "characters/money/MoneyCollector.h"
#include "characters/movement/AIMovement.h"
#include "characters/staff/CleanerAnimator.h"
#include "characters/staff/StaffBubble.h"
#include "core/debug/Debug.h"
#include "core/ui/Bubble.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "hotel/Hotel.h"
#include "hotel/resting/RestPlaceBase.h"
#include "hotel/rooms/CleaningZone.h"

namespace {
// Drops the height so that distances are measured along the floor.
engine::Vec3 OnGround(engine::Vec3 position) { return {position.x, 0, position.z}; }
}  // namespace

void PoolCleaner::Initialize(engine::Ref<IHotelSession> /*session*/, int newLevel, float newSpeed, bool canCollectMoney,
                             float newCleaningSpeed, engine::Ref<engine::Object> home) {
    if (moneyCollector) moneyCollector->Initialize(canCollectMoney);
    // Set before SetState(State::Wait) below, which sends the worker to this point.
    collectionPoint = home;
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    if (movement) movement->Initialize(hotel.Get());
    UpdateParams(newLevel, newSpeed, newCleaningSpeed, false);
    SetState(State::Wait);
    MakeBubble();
}

void PoolCleaner::MakeBubble() { StaffBubble::Show(bubble, GetObject()); }

void PoolCleaner::UpdateParams(int newLevel, float newSpeed, float newCleaningSpeed, bool useVfx) {
    level = newLevel;
    speed = newSpeed;
    cleaningSpeed = newCleaningSpeed;
    if (movement) movement->UpdateSpeed(speed);
    if (skinHandler) skinHandler->UpdateLevel(level, useVfx);
}

void PoolCleaner::SetSpeedChangeCoeff(float scaler) {
    // The stored speed stays unscaled, so coefficients don't pile up: speed 2 with 1.5 moves at 3,
    // and a later 1 brings it back to 2.
    if (movement) movement->UpdateSpeed(speed * scaler);
    if (skinHandler) skinHandler->SetWearingRollers(scaler > 1);
    if (const auto animator = Animator()) animator->SetRollersState(scaler > 1);
}

engine::Ref<CleanerAnimator> PoolCleaner::Animator() const {
    return movement ? movement->AnimatorHolder().As<CleanerAnimator>() : nullptr;
}

void PoolCleaner::AddTarget(RestPlaceBase& sunBed) {
    for (const auto& zone : sunBed.GetCleaningZones()) {
        // Zones already listed are skipped, so adding the same place again makes no duplicates.
        if (zone && zone->CurrentState() == FurnitureState::Dirty && !IsTarget(zone)) targets.push_back(zone);
    }
}

void PoolCleaner::RemoveTarget(RestPlaceBase& sunBed) {
    // currentTarget is left as it is; Think() sees through IsTarget() that the zone is off the
    // list and moves on.
    for (const auto& zone : sunBed.GetCleaningZones()) std::erase(targets, zone);
}

bool PoolCleaner::IsTarget(const engine::Ref<CleaningZone>& zone) const {
    return zone && std::ranges::find(targets, zone) != targets.end();
}

void PoolCleaner::SetState(State state) {
    switch (state) {
        case State::Cleaning:
            if (const auto animator = Animator()) animator->SetCleaningState(true);
            break;
        case State::Followingtarget: {
            // Zones destroyed since they were added are dropped, so front() below is a live one.
            std::erase_if(targets, [](const auto& zone) { return !zone; });
            if (targets.empty()) {
                SetState(State::Wait);
                // Returns so that the assignment at the end doesn't replace the Wait just set with
                // Followingtarget.
                return;
            }
            currentTarget = targets.front();
            const std::optional<engine::Vec3> point =
                engine::Navigation::NearestPoint(currentTarget->TargetPoint(), kPathSearchRadius);
            if (!point) {
                Debug::LogError("Path not found " + currentTarget->GetObject().Path());
                return;
            }
            if (movement) movement->SetDestination(*point);
            break;
        }
        case State::Wait:
            if (movement && collectionPoint) movement->SetDestination(collectionPoint->Position());
            break;
        default:
            break;
    }
    currentState = state;
}

void PoolCleaner::OnFrame() {
    // Five frames raise the counter from 0 to 5; the sixth resets it and thinks.
    if (currentFramesPassed < FramesToUpdateState) {
        ++currentFramesPassed;
        return;
    }
    currentFramesPassed = 0;
    Think();
}

void PoolCleaner::Think() {
    switch (currentState) {
        case State::Cleaning:
            // Goes on while the zone is listed and not ready. A removed or destroyed zone fails
            // IsTarget(), which ends the cleaning as well.
            if (IsTarget(currentTarget) && !currentTarget->IsReady()) break;
            // A finished zone leaves the list before the next choice, or it would be picked from
            // the front again.
            if (currentTarget && currentTarget->IsReady()) std::erase(targets, currentTarget);
            if (const auto animator = Animator()) animator->SetCleaningState(false);
            SetState(State::Followingtarget);
            break;
        case State::Followingtarget: {
            // The zone was withdrawn during the walk, so another is chosen. This check also guards
            // the use of currentTarget below, as IsTarget() is false for an empty Ref.
            if (!IsTarget(currentTarget)) {
                SetState(State::Followingtarget);
                break;
            }
            const engine::Ref<engine::NavAgent> agent = movement ? movement->Agent() : nullptr;
            const float stopping = agent ? agent->stoppingDistance : 0;
            // The agent halts within its stopping distance, so that counts as arrival: with 0.5, a
            // zone point 0.3 away along the floor is reached even if it lies higher.
            if (glm::distance(OnGround(Position()), OnGround(currentTarget->TargetPoint())) <= stopping) {
                SetState(State::Cleaning);
            }
            break;
        }
        case State::Wait:
            // New zones don't wake the worker themselves; the list is looked at here.
            if (!targets.empty()) SetState(State::Followingtarget);
            break;
        default:
            break;
    }
}
