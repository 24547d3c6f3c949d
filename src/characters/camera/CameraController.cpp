/*
 * Drives the hotel view from touches, the wheel and drags. Touches or the wheel set one clamped
 * field of view on both virtual cameras, while drag events from the interface's free layer move
 * the free camera. While the rig is enabled, a task compares the shown camera's position with the
 * last one reported and raises a static event once it has moved far enough. The pinch flag and the
 * event are shared by all rigs, so listeners need no rig to subscribe.
 */
#include "characters/camera/CameraController.h"

#include "characters/camera/CameraSeams.h"
#include "characters/input/Input2DListener.h"
#include "engine/input/Input.h"

namespace {

engine::Ref<CameraController>& InstanceSlot() {
    static engine::Static<engine::Ref<CameraController>> instance;
    return *instance;
}

bool& ScalingFlag() {
    static engine::Static<bool> scaling{false};
    return *scaling;
}

engine::Vec3 TouchPoint(int index) {
    const engine::Vec2 position = engine::Input::TouchAt(index).position;
    return {position.x, position.y, 0};
}

/// Unlike std::clamp, defined for bounds the wrong way round: the upper one wins.
float Bound(float value, float min, float max) {
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

}  // namespace

engine::Ref<CameraController> CameraController::Instance() { return InstanceSlot(); }

bool CameraController::IsScaling() { return ScalingFlag(); }

engine::Event<engine::Camera&>& CameraController::OnCameraPositionChanged() {
    static engine::Static<engine::Event<engine::Camera&>> event;
    return *event;
}

void CameraController::OnCreate() { InstanceSlot() = this; }

void CameraController::OnEnable() { reporting = ReportMoves(); }

void CameraController::OnDisable() {
    reporting.Stop();
    // a pinch that no rig watches would otherwise hold every touch layer still until another rig looks
    ScalingFlag() = false;
}

void CameraController::OnDestroy() { UnbindFreeLayer(); }

void CameraController::Initialize(engine::Ref<engine::Object> target) {
    followTarget = target;
    if (virtualCamera) virtualCamera->Track(target);
    // Moves are measured from this spot, so the next report waits until the view is half a unit
    // away from it.
    if (const engine::Ref<engine::Camera> shown = Camera()) cameraLastPosition = shown->Position();
    // A wait still pending is stopped and the old layer released first, so that a repeated call
    // does not leave the handlers bound twice.
    binding.Stop();
    UnbindFreeLayer();
    binding = BindFreeLayer();
}

engine::Task<> CameraController::BindFreeLayer() {
    // The query is read anew at each test, because the function itself may be empty until the
    // interface fills it in.
    const auto layer = [] {
        const auto& query = CameraSeams::FreeTouchLayer();
        return query ? query() : engine::Ref<Input2DListener>{};
    };
    co_await engine::Until([&] { return static_cast<bool>(layer()); });
    freeLayer = layer();
    freeLayer->onBeginTouchMove.Add(this, &CameraController::StartFreeCamera);
    freeLayer->onTouchMove.Add(this, &CameraController::MoveFreeCamera);
}

void CameraController::UnbindFreeLayer() {
    // The handle doubles as the mark of being bound: clearing it below makes a second call do
    // nothing.
    if (!freeLayer) return;
    freeLayer->onBeginTouchMove.Remove(this, &CameraController::StartFreeCamera);
    freeLayer->onTouchMove.Remove(this, &CameraController::MoveFreeCamera);
    freeLayer = nullptr;
}

engine::Ref<engine::Camera> CameraController::Camera() const {
    if (camera && camera->GetObject().IsActive()) return camera;
    return upgradeCamera;
}

void CameraController::OnFrame() { UpdatePinch(); }

void CameraController::UpdatePinch() {
    // a finger lifted in this frame still counts, so the pinch ends on the frame after
    if (engine::Input::TouchCount() < 2) {
        ScalingFlag() = false;
        ZoomByWheel();
        return;
    }
    touch1Point = TouchPoint(0);
    touch2Point = TouchPoint(1);
    fingerDis = glm::distance(touch1Point, touch2Point);
    if (!ScalingFlag()) {
        // Taken only on the first frame of a pinch, so that the zoom starts from no change however
        // far apart the fingers land.
        oriFingerDis = fingerDis;
        ScalingFlag() = true;
    }
    // The spread sets a speed, not an angle: fingers held 100 pixels wider than at the start take
    // 15 degrees a second off the field of view, even when they stay still, until the lower limit
    // of 30.
    fingerMoveDis = fingerDis - oriFingerDis;
    if (!virtualCamera) return;
    SetFieldOfView(virtualCamera->fieldOfView + fingerMoveDis * kPinchZoomRate * engine::Time::Delta());
}

void CameraController::ZoomByWheel() {
    // the wheel comes as the factor by which two fingers would have spread: narrower the wider they spread
    const float scale = engine::Input::PinchScale();
    // A scale of 1 changes nothing, and zero or less cannot be divided by. A scale of 1.2 narrows
    // 60 degrees to 50.
    if (scale == 1 || scale <= 0 || !virtualCamera) return;
    SetFieldOfView(virtualCamera->fieldOfView / scale);
}

// Callers must have tested virtualCamera, which is used here unchecked. Both cameras get the same
// value, so the zoom holds when one takes over from the other.
void CameraController::SetFieldOfView(float fieldOfView) {
    targetFieldOfView = std::clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    virtualCamera->fieldOfView = targetFieldOfView;
    if (virtualCameraFree) virtualCameraFree->fieldOfView = targetFieldOfView;
}

engine::Task<> CameraController::ReportMoves() {
    for (;;) {
        co_await engine::EndOfFrame();
        ReportMove();
    }
}

void CameraController::ReportMove() {
    const engine::Ref<engine::Camera> shown = Camera();
    if (!shown) return;
    const engine::Vec3 position = shown->Position();
    const engine::Vec3 moved = position - cameraLastPosition;
    // The last position stays as it was after a small move, so slow drift adds up: in steps of 0.2
    // units along a line, the third is reported, as 0.6 squared is 0.36.
    if (glm::dot(moved, moved) < PrecisionSquare) return;
    OnCameraPositionChanged()(*shown);
    cameraLastPosition = position;
}

void CameraController::StartFreeCamera(const Touch2DEvent& /*touch*/) {
    if (!virtualCameraFree) return;
    if (!freeCameraUsing && virtualCamera) {
        // from the follow camera's pose, so that the view does not jump when the free camera takes over
        engine::Object& free = virtualCameraFree->GetObject();
        free.SetPosition(virtualCamera->Position());
        free.SetRotation(virtualCamera->GetObject().Rotation());
    }
    virtualCameraFree->SetEnabled(true);
    freeCameraUsing = true;
}

void CameraController::MoveFreeCamera(const Touch2DEvent& touch) {
    if (!freeCameraUsing || !virtualCameraFree) return;
    engine::Object& free = virtualCameraFree->GetObject();
    const engine::Vec3 at = free.Position();
    // The camera moves against the drag: at 0.3 units a pixel, 10 pixels to the right take 3 off
    // its x. Screen y becomes world z, and the height stays.
    const engine::Vec3 drag = touch.TouchDelta();
    // world axes whatever the heading: the scene is laid out for it
    const float x = Bound(at.x - drag.x * freeCameraMoveSpeed, cameraLimit.minX, cameraLimit.maxX);
    const float z = Bound(at.z - drag.y * freeCameraMoveSpeed, cameraLimit.minY, cameraLimit.maxY);
    free.SetPosition({x, at.y, z});
}

void CameraController::ResetMainCamera() {
    if (virtualCamera) virtualCamera->fieldOfView = kDefaultFieldOfView;
    if (virtualCameraFree) {
        virtualCameraFree->fieldOfView = kDefaultFieldOfView;
        virtualCameraFree->SetEnabled(false);
    }
    targetFieldOfView = kDefaultFieldOfView;
    // The next drag starts from the follow camera's pose again, not from where the free camera was
    // left.
    freeCameraUsing = false;
}
