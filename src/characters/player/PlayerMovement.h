#pragma once

#include "characters/input/Touch2DEvent.h"
#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CharacterController.h"

class ICharacterTransport;
class IPlayerSession;
class Input2DListener;
class PlayerAnimator;

/// The player's floating joystick: the way from where the finger went down to where it is, turned to the camera's
/// heading, walked at one speed however far the finger went. It walks after everything else in the frame has moved.
class PlayerMovement : public engine::Behaviour {
public:
    /// Units a second of sinking while off the floor, before kFallShare.
    static constexpr float FallSpeed = 5;
    static constexpr float kFallShare = 0.98f;
    /// The wanted direction is a unit vector over this, so that `speed` reads in hundredths of a unit a second.
    static constexpr float kToMeters = 100;
    /// Share of the way from the shown speed to the real one that the animators take each frame.
    static constexpr float kSpeedEase = 0.2f;
    /// Below this shown speed the player keeps its facing.
    static constexpr float kTurningSpeed = 0.1f;

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    /// Once, after the player is made: listens to the joystick layer and starts walking.
    void Initialize(engine::Ref<Input2DListener> input, IPlayerSession* session, engine::Ref<PlayerAnimator> animator);
    /// Null dismounts. The skin's animator keeps its parameter values across the swap of controller.
    void SetTransport(const ICharacterTransport* transport);
    /// Another skin's animator, which takes over the old one's parameter values.
    void UpdateAnimator(engine::Ref<PlayerAnimator> animator);

    /// Of the character controller's last move; unlock zones take money only while it is 0.
    float Speed() const;
    bool IsActiveMoving() const { return isActiveMoving; }
    engine::Vec3 WantedDirection() const { return inDirection; }

private:
    void Input_OnTouchDown(const Touch2DEvent& touch);
    void Input_OnTouchMove(const Touch2DEvent& touch);
    void Input_OnTouchUp(const Touch2DEvent& touch);
    void App_OnPause(bool paused);
    void Stop();
    /// The wanted direction turned so that up the screen is away from the camera.
    engine::Vec3 ToCameraHeading(engine::Vec3 wanted) const;

    engine::Ref<engine::CharacterController> controller;
    float speed = 500;
    float rotationSpeed = 10;

    engine::Ref<PlayerAnimator> anim;
    engine::Ref<PlayerAnimator> transportAnimator;
    engine::Asset<engine::AnimatorController> defaultController;
    engine::Ref<Input2DListener> input;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vec3 inDirection{0};
    engine::Vec3 direction{0};
    engine::Vec3 pointTouch{0};
    float currentSpeed = 0;
    float currentSpeedScaler = 1;
    bool isActiveMoving = false;
    bool isInitialized = false;

    DESIGNER_FIELDS(controller, speed, rotationSpeed)
};
