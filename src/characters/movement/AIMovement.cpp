/*
 * Passes walking orders to the navigation agent and feeds its speed back to the animator.
 * SetDestination lets the agent turn the character, while Rotate takes that over until the next
 * destination.
 */
#include "characters/movement/AIMovement.h"

#include "characters/animation/BaseMovementAnimator.h"

void AIMovement::OnCreate() {
    if (agent) agent->turns = true;
}

void AIMovement::OnFrame() {
    if (!anim || !agent) return;
    // At a maxSpeed of 4, a velocity of 2 shows as 0.5; a maxSpeed of 0 shows standing instead of
    // dividing by zero.
    anim->Move(maxSpeed > 0 ? glm::length(agent->Velocity()) / maxSpeed : 0.0f);
}

void AIMovement::Initialize(IHotelCameras* hotel) {
    if (anim) anim->Initialize(hotel);
}

void AIMovement::SetDestination(engine::Vec3 position) {
    if (!agent) {
        engine::Log::Error("AIMovement of " + Name() + " has no agent to walk with");
        return;
    }
    agent->turns = true;
    agent->SetDestination(position);
}

void AIMovement::UpdateSpeed(float speed) {
    if (agent) agent->speed = speed;
}

engine::Task<> AIMovement::WaitStopped() {
    co_await engine::While([this] { return agent && agent->IsPending(); });
    // Losing the agent ends either wait.
    co_await engine::Until([this] { return !agent || agent->HasArrived(); });
}

engine::Task<> AIMovement::Rotate(engine::Vec3 direction) {
    if (!agent) co_return;
    agent->turns = false;
    targetDirection = direction;
    // Needs a direction of unit length: at length 0.5 the dot product could not reach 0.9 and the
    // loop would not end.
    while (glm::dot(Forward(), targetDirection) < kFacedDot) {
        GetObject().SetForward(engine::Lerp(Forward(), targetDirection, engine::Time::Delta() * rotationSpeed));
        co_await engine::EndOfFrame();
    }
    GetObject().SetForward(targetDirection);
}

engine::Ref<engine::Animator> AIMovement::Animator() const {
    return anim ? anim->Anim() : engine::Ref<engine::Animator>{};
}
