/*
 * Follows one press from down to up and reports it as events. Press records where and when the
 * touch began, OnFrame turns pointer movement into drag steps, and Release closes whatever is
 * open. A touch stays a possible tap until it strays too far from its starting point.
 */
#include "characters/input/Input2DListener.h"

#include "characters/camera/CameraController.h"
#include "engine/input/Input.h"

namespace {

using Type = Touch2DEvent::TypeOfEvent;

engine::Vec3 PointerPoint() {
    const engine::Vec2 pointer = engine::Input::PointerPosition();
    return {pointer.x, pointer.y, 0};
}

/// The screen width squared, in whole pixels.
float WidthSquared() {
    const float width = std::floor(engine::Application::Current().ScreenSize().x);
    return width * width;
}

float PlanarLengthSquared(engine::Vec3 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

void Input2DListener::OnPointerDown(const engine::PointerEvent& /*event*/) { Press(); }

void Input2DListener::OnPointerUp(const engine::PointerEvent& /*event*/) { Release(); }

void Input2DListener::OnDisable() { Release(); }

void Input2DListener::SetTouchesBlocked(bool blocked) {
    if (blocked == areTouchesBlocked) return;
    // Release does nothing once the flag is set, so the held touch has to end first.
    if (blocked) Release();
    areTouchesBlocked = blocked;
}

void Input2DListener::Press() {
    if (isPressed || areTouchesBlocked) return;
    isPressed = true;
    clickAvailable = true;
    lastPoint = pressPoint = PointerPoint();
    onTouchDown(Touch2DEvent{Type::TouchDown, lastPoint, engine::Vec3{0}, 0});
    startTouchTime = engine::Time::RealNow();
}

void Input2DListener::Release() {
    if (!isPressed || areTouchesBlocked) return;
    isPressed = false;
    lastPoint = PointerPoint();
    onTouchUp(Touch2DEvent{Type::TouchUp, lastPoint, engine::Vec3{0}, 0});
    // Drag end and tap are independent: a short drag inside the tap radius reports both.
    if (wasMoved) {
        wasMoved = false;
        OnEndTouchMove(Touch2DEvent{Type::TouchMoveEnd, lastPoint, engine::Vec3{0}, 0});
    }
    if (clickAvailable) {
        const auto held = static_cast<float>(engine::Time::RealNow() - startTouchTime);
        onClick(Touch2DEvent{Type::Tap, lastPoint, engine::Vec3{0}, held});
    }
}

void Input2DListener::OnFrame() {
    if (!isPressed || areTouchesBlocked || CameraController::IsScaling()) return;
    // compared as products rather than quotients, so that a screen of no width cannot divide by zero
    const float widthSquared = WidthSquared();
    const engine::Vec3 point = PointerPoint();
    const engine::Vec3 delta = point - lastPoint;
    // Smaller movements leave lastPoint alone, so a slow drag adds up until it counts.
    if (PlanarLengthSquared(delta) > THRESHOLD_SQR * widthSquared) {
        lastPoint = point;
        if (!wasMoved) {
            onBeginTouchMove(Touch2DEvent{Type::TouchMoveBegin, point, delta, 0});
            wasMoved = true;
        }
        onTouchMove(Touch2DEvent{Type::TouchMove, point, delta, 0});
    }
    // On a screen 1000 pixels wide the radius is 30: 31 pixels away gives 961 against 900 and
    // rules the tap out, even if the finger returns.
    if (PlanarLengthSquared(point - pressPoint) > CLICK_THRESHOLD_SQR * widthSquared) clickAvailable = false;
}
