/*
 * Turns camera moves into a visible or off-screen state: while enabled it listens to the rig's
 * static move event, projects its own position into the viewport and raises its event when the
 * answer flips.
 */
#include "characters/animation/IsItemOnScreenChecker.h"

#include "characters/camera/CameraController.h"

void IsItemOnScreenChecker::OnEnable() {
    CameraController::OnCameraPositionChanged().Add(this, &IsItemOnScreenChecker::Camera_OnPositionChanged);
}

void IsItemOnScreenChecker::OnDisable() {
    CameraController::OnCameraPositionChanged().Remove(this, &IsItemOnScreenChecker::Camera_OnPositionChanged);
}

void IsItemOnScreenChecker::CheckState() {
    if (engine::Camera* camera = lastCamera.Get()) CheckState(*camera);
}

void IsItemOnScreenChecker::CheckState(engine::Camera& camera) {
    lastCamera = camera;
    const engine::Vec3 viewport = camera.WorldToViewport(Position());
    // depth is left out: the test only decides whether animating is worth its cost
    const engine::Vec2 fromCenter = engine::Vec2{viewport} - ScreenCenter;
    // A viewport point of (1.2, 0.5) is 0.7 from the middle, 0.49 squared, and still counts as
    // inside; (1.6, 0.5) gives 1.21 and does not.
    const bool inside = glm::dot(fromCenter, fromCenter) < MinSqrMagnitude;
    if (inside == isVisible) return;
    isVisible = inside;
    OnVisibleStateChanged(isVisible);
}
