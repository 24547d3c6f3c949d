/*
 * Passes a character's speed to its animator and, with disableOffScreen set, switches the animator
 * off while the character is out of view. A checker on the same object reports visibility: it is
 * asked periodically, and at once when the hotel's camera is known. Parameters keep their values
 * while the animator is off and are written again when it returns.
 */
#include "characters/animation/BaseMovementAnimator.h"

#include "characters/animation/IHotelCameras.h"
#include "characters/animation/IsItemOnScreenChecker.h"
#include "characters/camera/CameraController.h"

void BaseMovementAnimator::OnCreate() {
    // Move uses speed without a null check, so this has to run before the first Move.
    speed = AddParameter(kd::Animation::AnimatorExtentions::CreateFloat(animator, "Speed"));
}

void BaseMovementAnimator::OnEnable() {
    if (!disableOffScreen) return;
    checker = GetObject().Add<IsItemOnScreenChecker>();
    checker->OnVisibleStateChanged.Add(this, &BaseMovementAnimator::Checker_OnVisibleStateChanged);
    TestWithHotelCamera();
}

void BaseMovementAnimator::OnDisable() {
    if (!checker) return;
    // Unsubscribes before switching the checker off, so that nothing it reports on the way out
    // reaches the animator.
    checker->OnVisibleStateChanged.Remove(this, &BaseMovementAnimator::Checker_OnVisibleStateChanged);
    checker->SetEnabled(false);
    checker->Remove();
    checker = nullptr;
}

void BaseMovementAnimator::OnDestroy() {
    for (const auto& parameter : parameters) parameter->Dispose();
    parameters.clear();
    if (IHotelCameras* built = Hotel()) built->Initialized().Remove(this, &BaseMovementAnimator::Hotel_OnInitialized);
}

void BaseMovementAnimator::Initialize(IHotelCameras* newHotel) {
    if (!disableOffScreen) return;
    if (IHotelCameras* old = Hotel()) old->Initialized().Remove(this, &BaseMovementAnimator::Hotel_OnInitialized);
    // Gives null for a null hotel as well as for one that is not Tracked, so the error below tests
    // both. Passing null simply forgets the old hotel.
    const auto* tracked = dynamic_cast<const engine::Tracked*>(newHotel);
    if (newHotel && !tracked) {
        engine::Log::Error("A character's animator was given a hotel that is not a scene object; it is ignored");
        newHotel = nullptr;
    }
    hotel = newHotel;
    hotelLife = tracked ? tracked->GetLifeline() : engine::Lifeline{};
    if (!hotel) return;
    // Without a camera rig there is nothing to test against yet, so the test waits for the hotel's
    // signal.
    if (!hotel->CameraRig()) {
        hotel->Initialized().Add(this, &BaseMovementAnimator::Hotel_OnInitialized);
    } else {
        TestWithHotelCamera();
    }
}

void BaseMovementAnimator::Hotel_OnInitialized() { TestWithHotelCamera(); }

void BaseMovementAnimator::TestWithHotelCamera() {
    IHotelCameras* built = Hotel();
    // OnEnable and Initialize may come in either order: the first finds the hotel or the checker
    // absent and leaves, the second does the test.
    if (!built || !checker) return;
    const engine::Ref<CameraController> rig = built->CameraRig();
    if (!rig) return;
    if (const engine::Ref<engine::Camera> camera = rig->Camera()) checker->CheckState(*camera);
}

void BaseMovementAnimator::Move(float newSpeed) { speed->SetValue(newSpeed); }

void BaseMovementAnimator::UpdateAnimator(engine::Ref<engine::Animator> newAnimator) {
    animator = newAnimator;
    // Set before the loop, because Apply writes nothing to an animator that is not running.
    if (checker && animator) animator->SetEnabled(checker->IsVisible());
    for (const auto& parameter : parameters) {
        parameter->ChangeAnimator(animator);
        parameter->Apply();
    }
}

void BaseMovementAnimator::Checker_OnVisibleStateChanged(bool isVisible) {
    if (animator) animator->SetEnabled(isVisible);
    // Puts the next periodic check a full period away.
    currentCheckTime = 0;
    if (isVisible) ApplyAll();
}

void BaseMovementAnimator::ApplyAll() {
    for (const auto& parameter : parameters) parameter->Apply();
}

void BaseMovementAnimator::OnFrame() {
    if (!disableOffScreen) return;
    // If CheckPeriod were 0.5 and frames took 0.2 seconds, three frames would count to 0.6 and the
    // fourth would check. The surplus 0.1 is dropped.
    if (currentCheckTime < CheckPeriod) {
        currentCheckTime += engine::Time::Delta();
        return;
    }
    currentCheckTime = 0;
    if (checker) checker->CheckState();
}
