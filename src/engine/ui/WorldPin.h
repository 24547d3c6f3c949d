#pragma once

#include "engine/Engine.h"

namespace engine {

class Camera;
class Canvas;

/// Keeps an interface rectangle over a point of the world at its own size on the screen: progress rings, speech
/// bubbles, pins above the floor. It follows after the cameras have moved, just before the interface is drawn, and
/// while the point is behind the camera, or scaled to nothing, neither it nor anything below it shows or takes the
/// pointer; nor while `UiSystem` hides the pins of its canvas. Its parent should cover the screen. With `unitPixels` it
/// grows and shrinks with the world instead, as if printed on it: at a point where one unit of the world spans that
/// many canvas pixels it shows at its own size.
class WorldPin : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SetTarget(Object* value);
    void SetCamera(Camera* value);
    bool IsBehind() const { return behind; }
    /// Places the rectangle now.
    void Follow();

private:
    Ref<Object> target;
    Ref<Camera> camera;
    /// From the target, in the world.
    Vec3 offset{0};
    /// Canvas pixels a unit of the world spans where the rectangle shows at its own size; 0 keeps it at that size.
    float unitPixels = 0;

    bool behind = false;

    /// The rectangle's scale: 1, or the world's at the point over the reference.
    float WorldScale(const Vec3& point, const Vec2& onCanvas, const Canvas& canvas) const;

    DESIGNER_FIELDS(target, camera, offset, unitPixels)
};

}  // namespace engine
