/*
 * Registers the canvas with the UI system while it is enabled and works out its scale and
 * placement. A root canvas derives both from the screen; a nested one takes its root's scale and
 * is placed as an ordinary rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::OnEnable() { Service<UiSystem>().AddCanvas(*this); }

void Canvas::OnDisable() { Service<UiSystem>().RemoveCanvas(*this); }

bool Canvas::IsRoot() const {
    const Object* parent = GetObject().Parent();
    return !parent || !parent->Get<UiRect>();
}

float Canvas::ScaleFactor() const {
    if (!IsRoot()) return RootCanvas() ? RootCanvas()->ScaleFactor() : 1.0f;
    const Vec2 screen = Application::Current().ScreenSize();
    // A size of zero or less has no usable ratio or logarithm.
    if (screen.x <= 0 || screen.y <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const float byWidth = std::log2(screen.x / referenceSize.x);
    const float byHeight = std::log2(screen.y / referenceSize.y);
    // For a reference of 540 by 960 on a screen of 1080 by 960, the logarithms are 1 and 0; a
    // match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * Clamp01(match));
}

Vec2 Canvas::FromScreen(Vec2 pixels) const { return pixels / ScaleFactor(); }

Vec2 Canvas::ToScreen(Vec2 point) const { return point * ScaleFactor(); }

UiRect::Placed Canvas::Place() const {
    if (!IsRoot()) return UiRect::Place();
    Placed result;
    result.size = Application::Current().ScreenSize() / ScaleFactor();
    // Puts the origin at the pivot: size 540 by 960 with pivot 0.5 gives (270, 480).
    result.toCanvas.offset = result.size * Pivot();
    return result;
}

}  // namespace engine
