#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "support/Sandbox.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define UI_TEST_LSAN 1
#endif
#endif

/// Keeps the leak checker from counting what libraries allocate for the life of the process meanwhile: the GL
/// driver, and SDL's buffer for its error text.
class LibraryAllocations {
public:
    LibraryAllocations() {
#ifdef UI_TEST_LSAN
        __lsan_disable();
#endif
    }
    LibraryAllocations(const LibraryAllocations&) = delete;
    ~LibraryAllocations() {
#ifdef UI_TEST_LSAN
        __lsan_enable();
#endif
    }
};

/// A game with a portrait screen, a finger, and a way to find what the interface placed.
class UiGame : public Sandbox {
public:
    explicit UiGame(engine::Vec2 screen = {540, 960}, const Files& files = {}) : Sandbox(files) {
        App().SetScreenSize(screen);
    }

    engine::UiRect& Rect(engine::Object& top, std::string_view path) {
        engine::Ref<engine::Object> found = path.empty() ? engine::Ref<engine::Object>(top) : top.Find(path);
        EXPECT_TRUE(found) << path;
        return *found->Get<engine::UiRect>();
    }
    engine::Box Box(engine::Object& top, std::string_view path) { return Rect(top, path).CanvasBox(); }

    /// Each step is a frame, so that the input step sees it.
    void Press(engine::Vec2 at) { Point(at, true); }
    void MoveTo(engine::Vec2 at) { Point(at, true); }
    void Release(engine::Vec2 at) { Point(at, false); }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }

private:
    void Point(engine::Vec2 at, bool down) {
        using engine::Input::kMouseFinger;
        if (!down) {
            engine::Input::InjectRelease(kMouseFinger, at);
        } else if (engine::Input::IsPointerDown()) {
            engine::Input::InjectMove(kMouseFinger, at);
        } else {
            engine::Input::InjectPress(kMouseFinger, at);
        }
        RunFrames();
    }
};

/// Writes down what the pointer did to its object.
class PointerLog : public engine::Behaviour, public engine::PointerHandler {
public:
    explicit PointerLog(bool drags = false) : drags(drags) {}
    void OnPointerDown(const engine::PointerEvent&) override { events += "down "; }
    void OnPointerUp(const engine::PointerEvent&) override { events += "up "; }
    void OnPointerExit(const engine::PointerEvent&) override { events += "exit "; }
    void OnPointerClick(const engine::PointerEvent&) override { events += "click "; }
    bool TakesDrags() const override { return drags; }
    void OnBeginDrag(const engine::PointerEvent&) override { events += "begin "; }
    void OnDrag(const engine::PointerEvent&) override { events += "drag "; }
    void OnEndDrag(const engine::PointerEvent&) override { events += "end "; }

    std::string events;
    bool drags;
};

inline bool operator==(const engine::Box& a, std::pair<engine::Vec2, engine::Vec2> b) {
    return glm::all(glm::lessThan(glm::abs(a.min - b.first), engine::Vec2{1e-3f})) &&
           glm::all(glm::lessThan(glm::abs(a.max - b.second), engine::Vec2{1e-3f}));
}
