#pragma once

#include "engine/Engine.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class UiSystem;

/// Turns the pointer's state from frame to frame into presses, releases, clicks and drags for the handlers, by the
/// rules of PointerHandler.
class PointerRouter {
public:
    /// The nearest object, from `from` upwards, with a running pointer handler.
    static Object* HandlerAbove(Object* from);

    void Route(const UiSystem& system, const PointerState& now);

private:
    void Send(Object* target, void (PointerHandler::*hook)(const PointerEvent&), Vec2 delta = Vec2{0}) const;

    PointerState last;
    Vec2 position{0};
    Ref<Object> pressed;
    Ref<Object> dragTarget;
    Vec2 pressStart{0};
    bool pressedIsUnder = false;
    bool dragging = false;
};

}  // namespace engine
