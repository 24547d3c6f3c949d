/*
 * Turns touches into a wished direction and walks the character controller along it. The touch
 * handlers only store state: a press marks the origin, a drag sets inDirection, and a release or
 * an application pause clears it through Stop. OnLateFrame does the moving once Initialize has
 * run, easing direction towards the camera-turned wish and then feeding the measured speed to the
 * skin's and the ride's animators. SetTransport and UpdateAnimator swap controllers or animators
 * in between, carrying parameter values over in a snapshot.
 */
#include "characters/player/PlayerMovement.h"

#include "characters/animation/PlayerAnimator.h"
#include "characters/camera/CameraController.h"
#include "characters/input/Input2DListener.h"
#include "characters/player/AnimatorSnapshot.h"
#include "characters/player/PlayerSeams.h"

void PlayerMovement::OnCreate() { engine::Application::Current().OnPause.Add(this, &PlayerMovement::App_OnPause); }

void PlayerMovement::OnDestroy() {
    engine::Application::Current().OnPause.Remove(this, &PlayerMovement::App_OnPause);
    if (!input) return;
    input->onTouchDown.Remove(this, &PlayerMovement::Input_OnTouchDown);
    input->onTouchMove.Remove(this, &PlayerMovement::Input_OnTouchMove);
    input->onTouchUp.Remove(this, &PlayerMovement::Input_OnTouchUp);
}

void PlayerMovement::Initialize(engine::Ref<Input2DListener> layer, IPlayerSession* /*session*/,
                                engine::Ref<PlayerAnimator> animator) {
    input = layer;
    if (input) {
        input->onTouchDown.Add(this, &PlayerMovement::Input_OnTouchDown);
        input->onTouchMove.Add(this, &PlayerMovement::Input_OnTouchMove);
        input->onTouchUp.Add(this, &PlayerMovement::Input_OnTouchUp);
    } else {
        engine::Log::Error("The player has no touch layer to walk by");
    }
    anim = animator;
    if (anim && anim->Animator()) defaultController = anim->Animator()->Controller();
    if (auto rig = CameraController::Instance()) mainCamera = rig->Camera();
    isInitialized = true;
}

void PlayerMovement::Input_OnTouchDown(const Touch2DEvent& touch) {
    pointTouch = touch.TouchPoint();
    isActiveMoving = true;
}

void PlayerMovement::Input_OnTouchMove(const Touch2DEvent& touch) {
    const engine::Vec3 point = touch.TouchPoint();
    // The signs are flipped here because ToCameraHeading expects "ahead" as -z: a drag towards
    // larger y normalizes to (0, 0, -1), which it turns into exactly the camera's flattened
    // forward.
    const engine::Vec3 away{-(point.x - pointTouch.x), 0, -(point.y - pointTouch.y)};
    inDirection = engine::Normalized(away) / kToMeters;
}

void PlayerMovement::Input_OnTouchUp(const Touch2DEvent& /*touch*/) { Stop(); }

void PlayerMovement::App_OnPause(bool /*paused*/) { Stop(); }

// Clears only the wish. The eased direction still fades out over the next frames, so the player
// glides to a halt.
void PlayerMovement::Stop() {
    inDirection = engine::Vec3{0};
    isActiveMoving = false;
}

engine::Vec3 PlayerMovement::ToCameraHeading(engine::Vec3 wanted) const {
    engine::Vec3 forward = mainCamera ? engine::Normalized(engine::Flat(mainCamera->Forward())) : engine::kForward;
    if (forward == engine::Vec3{0}) forward = engine::kForward;
    // The turn about the vertical that carries -z onto the camera's heading: it takes x to (-f.z, 0, f.x).
    return {-wanted.x * forward.z - wanted.z * forward.x, 0, wanted.x * forward.x - wanted.z * forward.z};
}

void PlayerMovement::OnLateFrame() {
    if (!isInitialized || !controller) return;
    // A rig that came after the player is taken once it is there.
    if (!mainCamera) {
        if (auto rig = CameraController::Instance()) mainCamera = rig->Camera();
    }
    const float delta = engine::Time::Delta();
    // Closes part of the gap each frame: at rotationSpeed 10 and a frame of 0.02 s, a fifth of it.
    // The clamp stops a frame longer than 0.1 s from overshooting.
    direction += (ToCameraHeading(inDirection) - direction) * engine::Clamp01(rotationSpeed * delta);
    const engine::Vec3 fall = controller->IsGrounded() ? engine::Vec3{0} : -engine::kUp * (FallSpeed * kFallShare);
    // An eased direction of length 0.01 times speed 500 gives 5 units a second before the ride's
    // factor; delta turns both the walk and the fall into this frame's step.
    controller->Move((fall + direction * (speed * currentSpeedScaler)) * delta);

    // Must follow Move, since Speed reads the velocity that Move leaves behind. A player blocked
    // by a wall therefore shows as slowing down, whatever the joystick asks for.
    currentSpeed = engine::Lerp(currentSpeed, Speed(), kSpeedEase);
    if (anim) anim->Move(currentSpeed);
    if (transportAnimator) transportAnimator->Move(currentSpeed);
    if (currentSpeed > kTurningSpeed) GetObject().SetForward(direction);
}

float PlayerMovement::Speed() const { return controller ? glm::length(controller->Velocity()) : 0.0f; }

void PlayerMovement::SetTransport(const ICharacterTransport* transport) {
    currentSpeedScaler = transport ? transport->SpeedScaler() : 1.0f;
    transportAnimator = transport ? transport->TransportAnimator() : engine::Ref<PlayerAnimator>{};
    // The pace and the ride's animator are already set by now, so they apply even when the skin
    // has no animator.
    if (!anim || !anim->Animator()) return;
    engine::Asset<engine::AnimatorController> wanted = defaultController;
    if (transport && transport->NewCharAnimator()) wanted = transport->NewCharAnimator();
    engine::Animator& animator = *anim->Animator();
    const AnimatorSnapshot snapshot = AnimatorSnapshot::Take(animator);
    animator.SetController(wanted);
    snapshot.ApplyTo(animator);
}

void PlayerMovement::UpdateAnimator(engine::Ref<PlayerAnimator> animator) {
    std::optional<AnimatorSnapshot> snapshot;
    // Taken before anim is replaced, while the old skin's parameters can still be read.
    if (anim && anim->Animator()) snapshot = AnimatorSnapshot::Take(*anim->Animator());
    anim = animator;
    if (!anim || !anim->Animator()) return;
    defaultController = anim->Animator()->Controller();
    if (snapshot) snapshot->ApplyTo(*anim->Animator());
}
