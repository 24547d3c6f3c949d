#include "engine/ui/ScrollList.h"

#include "engine/ui/UiRect.h"

namespace engine {

namespace {

/// Slower than this, in canvas units a second, the glide ends.
constexpr float kRestingSpeed = 1;
/// How much of each drag frame's speed replaces what was measured before, so that one jerky frame does not decide
/// the glide.
constexpr float kSpeedBlend = 0.5f;

/// How far `inner` must move on one axis to keep within `outer`; `startHigh` keeps a short one at the high end.
float Correction(float innerMin, float innerMax, float outerMin, float outerMax, bool startHigh) {
    if (innerMax - innerMin <= outerMax - outerMin) return startHigh ? outerMax - innerMax : outerMin - innerMin;
    if (innerMin > outerMin) return outerMin - innerMin;
    if (innerMax < outerMax) return outerMax - innerMax;
    return 0;
}

}  // namespace

Vec2 ScrollList::MoveBy(Vec2 delta) {
    const Ref<UiRect> viewport = Get<UiRect>();
    if (!content || !viewport) return Vec2{0};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // the content's position is in its parent's units
    const Vec3 own = content->GetObject().LocalScale();
    const Vec2 perUnit = glm::max(glm::abs(content->ToCanvas().scale / Vec2{own.x, own.y}), Vec2{1e-6f});
    content->SetAnchoredPosition(content->AnchoredPosition() + delta / perUnit);

    const Box inner = content->CanvasBox();
    const Box outer = viewport->CanvasBox();
    const Vec2 fix{horizontal ? Correction(inner.min.x, inner.max.x, outer.min.x, outer.max.x, false) : 0,
                   vertical ? Correction(inner.min.y, inner.max.y, outer.min.y, outer.max.y, true) : 0};
    if (fix != Vec2{0}) content->SetAnchoredPosition(content->AnchoredPosition() + fix / perUnit);
    return fix;
}

void ScrollList::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = Vec2{0};
    MoveBy(event.Delta());
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const Vec2 delta = event.Delta();
    MoveBy(delta);
    const float seconds = Time::RealDelta();
    if (seconds > 0) velocity += (delta / seconds - velocity) * kSpeedBlend;
}

void ScrollList::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
    if (!inertia) velocity = Vec2{0};
}

void ScrollList::OnFrame() {
    if (dragging || velocity == Vec2{0}) return;
    const float seconds = Time::RealDelta();
    const Vec2 refused = MoveBy(velocity * seconds);
    // an edge stops the glide along its axis
    if (refused.x != 0) velocity.x = 0;
    if (refused.y != 0) velocity.y = 0;
    velocity *= std::pow(Clamp01(decelerationRate), seconds);
    if (glm::length(velocity) < kRestingSpeed) velocity = Vec2{0};
}

}  // namespace engine
