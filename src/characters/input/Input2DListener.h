#pragma once

#include "characters/input/Touch2DEvent.h"
#include "engine/Engine.h"
#include "engine/ui/PointerHandler.h"

/// Turns one finger on a full-screen touch layer (an object with a HitArea) into presses, drags, releases and taps.
/// Positions come from the input system's pointer, the first finger. A blocked or switched-off layer ends a held
/// touch first, so that nothing that listens is left believing the finger is still down.
class Input2DListener : public engine::Behaviour, public engine::PointerHandler {
public:
    /// Drag step, as a share of the screen width; the square is what is compared.
    static constexpr float THRESHOLD = 0.0001f;
    static constexpr float THRESHOLD_SQR = THRESHOLD * THRESHOLD;
    /// Tap radius, as a share of the screen width.
    static constexpr float CLICK_THRESHOLD = 0.03f;
    static constexpr float CLICK_THRESHOLD_SQR = CLICK_THRESHOLD * CLICK_THRESHOLD;

    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    bool AreTouchesBlocked() const { return areTouchesBlocked; }
    /// Blocking ends a held touch at once, with its release, drag end and tap as they are due.
    void SetTouchesBlocked(bool blocked);
    bool IsPressed() const { return isPressed; }

    engine::Event<Touch2DEvent> onTouchDown;
    engine::Event<Touch2DEvent> onTouchUp;
    engine::Event<Touch2DEvent> onTouchMove;
    engine::Event<Touch2DEvent> onClick;
    engine::Event<Touch2DEvent> onBeginTouchMove;
    engine::Event<Touch2DEvent> OnEndTouchMove;

private:
    void Press();
    void Release();

    engine::Vec3 lastPoint{0};
    engine::Vec3 pressPoint{0};
    /// Real seconds; double, so that a tap still measures in milliseconds after days of play.
    double startTouchTime = 0;
    bool isPressed = false;
    bool wasMoved = false;
    bool clickAvailable = true;
    bool areTouchesBlocked = false;
};
