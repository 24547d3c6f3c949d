/*
 * Turns the pointer's state in each frame into press, drag, release and click events for the
 * objects below it. Route compares the new state with the last one: going down picks the
 * receivers, staying down may start a drag or leave the pressed object, and going up ends both.
 * Receivers are chosen only at the press, by walking up from the topmost hit, and are kept until
 * the release. Send delivers an event to every running handler on one object.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

/// How far, in screen pixels, a press must move before it counts as a drag: a tap with a shaky finger still clicks.
constexpr float kDragThreshold = 10;

std::vector<PointerHandler*> HandlersOn(const Object& object) {
    std::vector<PointerHandler*> handlers;
    for (const auto& behaviour : object.Behaviours()) {
        auto* handler = dynamic_cast<PointerHandler*>(behaviour.get());
        // A behaviour that is not running neither receives events nor makes its object count as a
        // handler.
        if (handler && behaviour->IsRunning()) handlers.push_back(handler);
    }
    return handlers;
}

Object* NearestHandler(Object* from, bool (*wanted)(const Object&)) {
    for (Object* at = from; at; at = at->Parent()) {
        if (wanted(*at)) return at;
    }
    return nullptr;
}

bool HasHandler(const Object& object) { return !HandlersOn(object).empty(); }

bool HasDragHandler(const Object& object) {
    const auto handlers = HandlersOn(object);
    return std::any_of(handlers.begin(), handlers.end(), [](PointerHandler* h) { return h->TakesDrags(); });
}

}  // namespace

Object* PointerRouter::HandlerAbove(Object* from) { return NearestHandler(from, &HasHandler); }

void PointerRouter::Send(Object* target, void (PointerHandler::*hook)(const PointerEvent&), Vec2 delta) const {
    if (!target) return;
    const Ref<UiRect> rect = target->InParents<UiRect>();
    // The event carries the receiver's root canvas, so handlers can read the position in their own
    // units.
    const PointerEvent event{position, delta, rect ? rect->RootCanvas() : nullptr};
    for (PointerHandler* handler : HandlersOn(*target)) {
        Log::Catching("A pointer handler", [&] { (handler->*hook)(event); });
    }
}

void PointerRouter::Route(const UiSystem& system, const PointerState& now) {
    position = now.position;
    const Vec2 delta = now.position - last.position;
    if (now.down && !last.down) {
        Graphic* hit = system.TopmostAt(now.position);
        Object* from = hit ? &hit->GetObject() : nullptr;
        pressed = NearestHandler(from, &HasHandler);
        // The walk starts at the same object but looks for a handler that drags, so this is either
        // the pressed object or one of its ancestors.
        dragTarget = NearestHandler(from, &HasDragHandler);
        pressStart = now.position;
        pressedIsUnder = true;
        dragging = false;
        Send(pressed.Get(), &PointerHandler::OnPointerDown);
    } else if (now.down && last.down) {
        // The distance is measured from the press, not from the last frame, so a slow drag counts
        // too. A move of (6, 8) is exactly 10 and does not start a drag; (8, 8) is about 11.3 and
        // does.
        if (!dragging && dragTarget && glm::length(now.position - pressStart) > kDragThreshold) {
            dragging = true;
            if (pressed != dragTarget) {
                // the drag takes the press over: the button under the finger is let go without a click
                Send(pressed.Get(), &PointerHandler::OnPointerUp);
                if (pressedIsUnder) Send(pressed.Get(), &PointerHandler::OnPointerExit);
                pressed = nullptr;
            }
            // The first event carries the whole move since the press, so nothing is lost to the
            // threshold: pressed at x 100 and seen at 106 and 112, the drag begins with 12, and
            // 115 then sends 3.
            Send(dragTarget.Get(), &PointerHandler::OnBeginDrag, now.position - pressStart);
        } else if (dragging) {
            if (delta != Vec2{0}) Send(dragTarget.Get(), &PointerHandler::OnDrag, delta);
        }
        if (pressed && pressedIsUnder && delta != Vec2{0}) {
            const Object* under = system.HandlerAt(now.position);
            if (under != pressed.Get()) {
                // The exit is sent once for a press. Coming back sends nothing, though a release
                // over the object still clicks it.
                pressedIsUnder = false;
                Send(pressed.Get(), &PointerHandler::OnPointerExit);
            }
        }
    } else if (!now.down && last.down) {
        // The drag ends before the release is sent, so an object that takes both hears OnEndDrag
        // first.
        if (dragging) Send(dragTarget.Get(), &PointerHandler::OnEndDrag, delta);
        Object* target = pressed.Get();
        Send(target, &PointerHandler::OnPointerUp);
        // A press that became a drag never clicks, even when it ends where it began.
        if (target && !dragging && system.HandlerAt(now.position) == target)
            Send(target, &PointerHandler::OnPointerClick);
        pressed = nullptr;
        dragTarget = nullptr;
        dragging = false;
    }
    // Kept for the next frame, where it tells a new press from a held one and gives the movement.
    last = now;
}

}  // namespace engine
