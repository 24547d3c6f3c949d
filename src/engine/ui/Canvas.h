#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

/// The top of a tree of interface objects. At the top of the hierarchy it covers the screen and scales it to a
/// reference size: by the width, by the height, or by a blend of the two in powers of two (`match` 0 is the width,
/// 1 the height). Placed under another rectangle, it lies there like any other, and only sorts its tree apart.
///
/// Canvases draw by `sortOrder`, those marked `overlay` above all others; within a canvas the hierarchy decides, later
/// objects over earlier ones.
class Canvas : public UiRect {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;
    /// From screen pixels (y up) to this canvas's units, and back.
    Vec2 FromScreen(Vec2 pixels) const;
    Vec2 ToScreen(Vec2 point) const;
    bool IsRoot() const;

    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    bool IsOverlay() const { return overlay; }

protected:
    Placed Place() const override;

private:
    Vec2 referenceSize{540, 960};
    float match = 0;
    int sortOrder = 0;
    bool overlay = false;

    DESIGNER_FIELDS_WITH(UiRect, referenceSize, match, sortOrder, overlay)
};

}  // namespace engine
