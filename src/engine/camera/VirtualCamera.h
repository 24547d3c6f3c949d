#pragma once

#include "engine/Engine.h"

namespace engine {

/// A place that the real camera may be shown from. Its object's transform is its pose: it moves the object itself
/// while it has a target, and otherwise the game places the object. Of the enabled virtual cameras the one with the
/// highest priority is live, and among equals the one enabled last; a CameraBrain shows it.
///
/// With a follow target the camera holds the point `offset` above (or beside) the target, standing back `distance`
/// from it along the aim that `pitch` and `heading` give. With a look-at target it turns to face the point
/// `lookAtOffset` from that target instead. So {follow: Player, lookAt: Player, offset: [0, 1, 0], lookAtOffset:
/// [0, 1, 0], distance: 25, pitch: 45} looks down at a point 1 above the player's feet from 25 units away.
class VirtualCamera : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    int priority = 10;
    Ref<Object> follow;
    Ref<Object> lookAt;
    /// World axes, from the follow target.
    Vec3 offset{0};
    Vec3 lookAtOffset{0};
    float distance = 0;
    /// Degrees down from level.
    float pitch = 0;
    /// Degrees about the vertical, as `turn` in scene files: positive turns forward (+z) towards right (+x).
    float heading = 0;
    /// Vertical, in degrees, for the real camera while this one is live.
    float fieldOfView = 60;

    /// Sets both targets.
    void Track(Ref<Object> target) {
        follow = target;
        lookAt = target;
    }
    bool IsLive() const;

private:
    friend class CameraSystem;

    /// Moves the object to where the targets put it, once a frame.
    void UpdatePose();

    /// When it was last enabled, in the camera system's count.
    std::uint64_t enabledAt = 0;

    DESIGNER_FIELDS(priority, follow, lookAt, offset, lookAtOffset, distance, pitch, heading, fieldOfView)
};

}  // namespace engine
