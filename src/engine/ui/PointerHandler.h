#pragma once

#include "engine/base/Math.h"

namespace engine {

class Canvas;

/// One pointer event, as the screen saw it.
struct PointerEvent {
    /// In screen pixels, y up.
    Vec2 screenPosition{0};
    /// Since the last event of this press.
    Vec2 screenDelta{0};
    /// Of the object that receives the event; null when it is on none.
    const Canvas* canvas = nullptr;

    /// In the units of the receiver's canvas.
    Vec2 Position() const;
    Vec2 Delta() const;
};

/// A behaviour that takes the pointer. The press goes to the nearest object, from the topmost hit upwards, that has a
/// handler, and every handler on that object hears it; the release, and the click when the pointer is released over
/// the same object, go to whatever took the press.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The held pointer left the object that took the press.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// A handler that drags takes a press that moves, also from a handler below it, which then hears the release
    /// but no click.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// The pointer in one frame: the first finger, or the mouse.
struct PointerState {
    /// In screen pixels from the lower left corner.
    Vec2 position{0};
    bool down = false;
};

}  // namespace engine
