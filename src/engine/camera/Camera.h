#pragma once

#include "engine/Engine.h"
#include "engine/camera/Ray.h"

namespace engine {

/// What the picture is drawn from: the object's position and rotation, looking along its forward axis. Viewport
/// points run from (0, 0) at the bottom left to (1, 1) at the top right, screen points in pixels from the bottom left;
/// the z of either is the distance in front of the camera, along its forward axis. The view fills the screen.
class Camera : public Behaviour {
public:
    NESTED_ENUM(Projection, Perspective, Orthographic);

    Projection projection = Projection::Perspective;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view, in units.
    float halfHeight = 5;
    float near = 0.3f;
    float far = 100;

    /// Width over height of the screen.
    float Aspect() const;
    /// Maps view space (x right, y up, z forward) to clip space with depth -1 at the near plane and 1 at the far.
    Mat4 ProjectionMatrix() const;
    /// Maps the world to view space; the object's scale is left out.
    Mat4 ViewMatrix() const;

    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    Vec3 ScreenToWorld(const Vec3& screen) const;
    /// From the near plane, through the point.
    Ray ViewportRay(const Vec2& viewport) const;
    Ray ScreenRay(const Vec2& screen) const;

    void Validate(const Node& source);

private:
    /// Half the width and height of the view at a depth; never zero, so that no projection divides by it.
    Vec2 HalfExtent(float depth) const;
    Vec2 ScreenSize() const;

    DESIGNER_FIELDS(projection, fieldOfView, halfHeight, near, far)
};

}  // namespace engine
