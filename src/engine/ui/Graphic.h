#pragma once

#include "engine/Engine.h"
#include "engine/tween/Fadable.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Something the interface draws in its object's rectangle. As a raycast target it catches the pointer, whether it
/// shows or not, and keeps it from whatever lies below.
class Graphic : public Behaviour, public Tintable {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Null, with an error logged once, when the object has no rectangle.
    UiRect* Rect() const;
    /// Adds its shapes, in canvas units.
    virtual void Fill(UiMesh& mesh) = 0;
    /// In canvas units.
    virtual bool Hits(Vec2 point) const;

protected:
    Color color;
    bool raycastTarget = true;

private:
    mutable bool reportedNoRect = false;

    DESIGNER_FIELDS(color, raycastTarget)
};

/// Takes the pointer over its rectangle and draws nothing: the full-screen touch layers, or a bigger hit area.
class HitArea : public Graphic {
public:
    void Fill(UiMesh& /*mesh*/) override {}
};

}  // namespace engine
