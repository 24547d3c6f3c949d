#pragma once

#include "engine/Engine.h"
#include "engine/ui/Box.h"

namespace engine {

class Canvas;

/// The rectangle of an interface object, placed in its parent's: the anchors pick a span of the parent (0..1 on each
/// axis), `size` is added to that span (so with anchors that meet it is the whole size), and `position` moves the
/// pivot away from its place in the span. The object's own scale then scales about the pivot, and its local position
/// adds to `position`, so that the ready-made object tweens work on interface objects too.
class UiRect : public Behaviour {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// What is added to the anchored span, as set.
    Vec2 SizeAdded() const { return size; }
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeAdded(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    /// Sets the size that results, whatever the anchors.
    void SetSize(Vec2 value);

    /// The size that results, before any scale.
    Vec2 Size() const;
    /// In its own space, where the pivot is the origin.
    Box LocalBox() const;
    /// In the units of the canvas it is on, with the canvas's lower left corner at the origin.
    Box CanvasBox() const;
    const BoxTransform& ToCanvas() const;
    /// Where the pivot shows, in screen pixels from the lower left corner; divided by the screen size it is the
    /// viewport point.
    Vec2 ScreenPosition() const;
    /// The outermost canvas above, or null when it stands on none.
    Canvas* RootCanvas() const;

    void OnMoved() override;

protected:
    struct Placed {
        Vec2 size{0};
        BoxTransform toCanvas;
    };
    /// Where this rectangle lies; a canvas at the top places itself over the screen.
    virtual Placed Place() const;
    /// Makes every rectangle place itself anew at its next use.
    static void Changed();

private:
    const Placed& Current() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{100};
    Vec2 position{0};

    mutable Placed placed;
    mutable std::uint64_t stamp = 0;

    DESIGNER_FIELDS(anchorMin, anchorMax, pivot, size, position)
};

namespace detail {
/// Grows whenever anything that places rectangles may have changed: a setter, a moved object, the hierarchy or the
/// screen. While nothing changes, no rectangle is placed again.
std::uint64_t LayoutStamp();
}  // namespace detail

}  // namespace engine
