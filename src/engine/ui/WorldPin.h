#pragma once

#include "engine/Engine.h"

namespace engine {

class Camera;

/// Keeps an interface rectangle over a point of the world at its own size on the screen: progress rings, speech
/// bubbles, pins above the floor. It follows after the cameras have moved, just before the interface is drawn, and
/// while the point is behind the camera, or scaled to nothing, neither it nor anything below it shows or takes the
/// pointer. Its parent should cover the screen.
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

    bool behind = false;

    DESIGNER_FIELDS(target, camera, offset)
};

}  // namespace engine
