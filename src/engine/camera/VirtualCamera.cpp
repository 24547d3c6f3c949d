/*
 * Registers with the camera system while enabled, and works out its pose from its targets. A
 * missing or destroyed target leaves its part of the pose alone.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"

namespace engine {

void VirtualCamera::OnEnable() { Service<CameraSystem>().Add(*this); }

void VirtualCamera::OnDisable() { Service<CameraSystem>().Remove(*this); }

bool VirtualCamera::IsLive() const { return Service<CameraSystem>().Live() == this; }

void VirtualCamera::UpdatePose() {
    Object& self = GetObject();
    if (Object* target = follow.Get()) {
        const Quat aim = FromEuler({pitch, heading, 0});
        // Stands back against the aim: pitch 45 and distance 25 put it 17.7 above and 17.7 behind
        // the point.
        self.SetPosition(target->Position() + offset - aim * kForward * distance);
        self.SetRotation(aim);
    }
    // Comes after the follow step because it needs the new position, and its rotation replaces the
    // follow aim.
    if (Object* target = lookAt.Get()) {
        const Vec3 towards = target->Position() + lookAtOffset - self.Position();
        // Facing a point from on top of it leaves the aim as it was.
        if (SquaredLength(towards) > 0) self.SetRotation(LookRotation(towards));
    }
}

}  // namespace engine
