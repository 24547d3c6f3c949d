/*
 * Computes each rectangle's size and its transform to the canvas on demand, and keeps the result
 * until something changes. One counter, shared by all rectangles, marks the state of the layout:
 * setters and moves raise it, and LayoutStamp raises it when the hierarchy or the screen size
 * differs from what it last saw. A read goes through Current, which places the rectangle again if
 * its stamp is old, and placing asks the parent first, up the chain.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

struct StampState {
    std::uint64_t stamp = 1;
    std::uint64_t hierarchy = 0;
    Vec2 screen{0};
};
Static<StampState> stampState;

}  // namespace

std::uint64_t detail::LayoutStamp() {
    StampState& state = *stampState;
    const Vec2 screen = Application::Current().ScreenSize();
    if (state.hierarchy != Object::HierarchyVersion() || state.screen != screen) {
        state.hierarchy = Object::HierarchyVersion();
        state.screen = screen;
        ++state.stamp;
    }
    return state.stamp;
}

// Makes the kept placement of every rectangle stale, not just this one, so children follow their
// parents. The setters return early on an equal value to avoid that cost.
void UiRect::Changed() { ++stampState->stamp; }

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max) return;
    anchorMin = min;
    anchorMax = max;
    Changed();
}

void UiRect::SetPivot(Vec2 value) {
    if (pivot == value) return;
    pivot = value;
    Changed();
}

void UiRect::SetSizeAdded(Vec2 value) {
    if (size == value) return;
    size = value;
    Changed();
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    if (position == value) return;
    position = value;
    Changed();
}

// Size is the anchored span plus `size`, so this solves for the added part. With a span of 100 and
// 20 added, asking for 150 gives 20 + 150 - 120 = 50.
void UiRect::SetSize(Vec2 value) { SetSizeAdded(size + value - Size()); }

void UiRect::OnMoved() { Changed(); }

Vec2 UiRect::Size() const { return Current().size; }

// The pivot is the origin: 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
Box UiRect::LocalBox() const {
    const Vec2 whole = Size();
    return {-whole * pivot, whole * (Vec2{1} - pivot)};
}

Box UiRect::CanvasBox() const { return ToCanvas().Apply(LocalBox()); }

const BoxTransform& UiRect::ToCanvas() const { return Current().toCanvas; }

// This is where the pivot lands. With no canvas above, the point stays in canvas units.
Vec2 UiRect::ScreenPosition() const {
    const Canvas* canvas = RootCanvas();
    const Vec2 point = ToCanvas().offset;
    return canvas ? canvas->ToScreen(point) : point;
}

Canvas* UiRect::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Object* at = &GetObject(); at; at = at->Parent()) {
        // The walk goes on to the top, so the outermost canvas wins over nested ones.
        if (Canvas* canvas = at->Get<Canvas>().Get()) found = canvas;
    }
    return found;
}

// The reference is to the kept placement, which a later call overwrites once the layout has
// changed.
const UiRect::Placed& UiRect::Current() const {
    const std::uint64_t now = detail::LayoutStamp();
    if (stamp != now) {
        placed = Place();
        stamp = now;
        // reading the world transform arms OnMoved again, so that the next move of the object is seen
        (void)GetObject().WorldMatrix();
    }
    return placed;
}

UiRect::Placed UiRect::Place() const {
    const Object* parentObject = GetObject().Parent();
    // Only the direct parent counts; a rectangle further up, past an object without one, is not
    // used.
    const UiRect* parent = parentObject ? parentObject->Get<UiRect>().Get() : nullptr;
    const Box span = parent ? parent->LocalBox() : Box{};
    const BoxTransform parentToCanvas = parent ? parent->ToCanvas() : BoxTransform{};

    // Anchors are shares of the parent's box: 0.25 and 0.75 on a span from -50 to 50 give -25 and
    // 25, and 10 added makes a size of 60.
    const Vec2 anchoredMin = span.min + anchorMin * span.Size();
    const Vec2 anchoredMax = span.min + anchorMax * span.Size();
    const Vec3 local = GetObject().LocalPosition();
    const Vec3 scale = GetObject().LocalScale();
    Placed result;
    result.size = anchoredMax - anchoredMin + size;
    // The pivot sits at its share of the anchored span, here 0 for 0.5, then shifts by both the
    // anchored position and the object's local one.
    const Vec2 pivotAt = anchoredMin + (anchoredMax - anchoredMin) * pivot + position + Vec2{local.x, local.y};
    result.toCanvas = parentToCanvas.Then({pivotAt, Vec2{scale.x, scale.y}});
    return result;
}

}  // namespace engine
