#include "characters/input/Touch2DEvent.h"

engine::Vec2 Touch2DEvent::ToViewport(engine::Vec3 pixels) {
    const engine::Vec2 screen = engine::Application::Current().ScreenSize();
    // a screen with no size yet (a window being made) has no viewport: report the origin rather than infinities
    return {screen.x > 0 ? pixels.x / screen.x : 0, screen.y > 0 ? pixels.y / screen.y : 0};
}
