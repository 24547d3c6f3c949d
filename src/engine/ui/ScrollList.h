#pragma once

#include "engine/Engine.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class UiRect;

/// Scrolls `content` inside its own rectangle, the viewport, by dragging, and lets it glide on after the release.
/// The content never leaves the viewport's edges: one shorter than the viewport stays at its top (or left) edge.
/// A ClipRect beside it cuts what lies outside.
class ScrollList : public Behaviour, public PointerHandler {
public:
    void OnFrame() override;
    void OnDisable() override { StopMoving(); }

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void StopMoving() { velocity = Vec2{0}; }
    Vec2 Velocity() const { return velocity; }

private:
    /// Moves the content by `delta` in canvas units, within the edges, and returns the part that was refused.
    Vec2 MoveBy(Vec2 delta);

    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of the speed that remains after a second of gliding.
    float decelerationRate = 0.135f;

    Vec2 velocity{0};
    bool dragging = false;

    DESIGNER_FIELDS(content, horizontal, vertical, inertia, decelerationRate)
};

}  // namespace engine
