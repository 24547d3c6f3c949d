#pragma once

#include "engine/Engine.h"

namespace engine {

NAMED_ENUM(LayoutKind, Row, Column, Grid);

/// Arranges the active children that have a UiRect in a row, a column or a grid, from the top left, and can fit its
/// own rectangle to what it holds. It arranges before each frame's input and drawing, innermost layouts first, so a
/// fitted child is measured before its parent arranges it; Rebuild does it at once.
class Layout : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Rebuild();
    /// What the children take, padding included.
    Vec2 ContentSize() const { return content; }

private:
    struct Item {
        class UiRect* rect;
        Vec2 size;
    };
    void Place(Item& item, Vec2 topLeft) const;

    LayoutKind kind = LayoutKind::Column;
    /// Between neighbours: x between columns, y between rows.
    Vec2 spacing{0};
    /// Left, right, top, bottom.
    Vec4 padding{0};
    /// Where the children sit in the space left over: 0 is left and bottom, 1 right and top.
    Vec2 align{0, 1};
    /// Children take the whole width of a column, or the whole height of a row.
    bool stretch = false;
    /// A grid's children all take this size.
    Vec2 cellSize{100};
    /// A grid's columns; 0 takes as many as fit the width.
    int columns = 0;
    bool fitWidth = false;
    bool fitHeight = false;

    Vec2 content{0};
    bool reportedNoRect = false;

    DESIGNER_FIELDS(kind, spacing, padding, align, stretch, cellSize, columns, fitWidth, fitHeight)
};

}  // namespace engine
