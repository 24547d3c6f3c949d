#pragma once

#include "characters/guests/GuestSeams.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"

class BaseMovementAnimator;
class IHotelCameras;
namespace engine {
class Animator;
}

/// Moves a guest or a worker over the navigation mesh: walk to a point, change pace, wait for arrival, turn on the
/// spot. It decides nothing; its drivers do. Every frame the animator's Speed follows the agent's real speed.
class AIMovement : public engine::Behaviour, public ICustomerMovement {
public:
    /// Facing counts as reached from this dot product of forward and the wanted direction on.
    static constexpr float kFacedDot = 0.9f;

    void OnCreate() override;
    void OnFrame() override;

    /// Once, right after the character is made: its animator is switched off while off screen in this hotel.
    void Initialize(IHotelCameras* hotel) override;
    /// Hands the facing back to the agent and walks there over the following frames.
    void SetDestination(engine::Vec3 position) override;
    /// The agent's walking speed; `maxSpeed`, the speed of a full walk for the animator, stays.
    void UpdateSpeed(float maxSpeed);
    /// Ends once the path is planned and its end reached, a partial path's end included, so that a goal that can be
    /// reached only in part never keeps a driver waiting. Ends quietly too when the character is destroyed.
    engine::Task<> WaitStopped() override;
    /// Turns toward `direction` at `rotationSpeed`, then faces it exactly; the agent stops turning the character
    /// until the next destination.
    engine::Task<> Rotate(engine::Vec3 direction) override;

    engine::Ref<engine::NavAgent> Agent() const override { return agent; }
    engine::Ref<engine::Animator> Animator() const;
    engine::Ref<BaseMovementAnimator> AnimatorHolder() const { return anim; }

private:
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<BaseMovementAnimator> anim;
    float rotationSpeed = 50;
    /// Agent speed, in units a second, that the animator shows as a Speed of 1.
    float maxSpeed = 4;
    engine::Vec3 targetDirection{0};

    DESIGNER_FIELDS(agent, anim, rotationSpeed, maxSpeed)
};
