/*
 * Puts the live virtual camera's pose on this object and its Camera, blending when the live one
 * changes. Being enabled registers the brain with the camera system, which then calls Show. A
 * switch stores the current pose in `from`, and later calls mix it with the target by `elapsed`.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"

namespace engine {

namespace {
/// Frame times summed in floats fall a hair short: a blend of 21 frames must not take 22.
constexpr float kTimeSlack = 1e-4f;

// Starts and ends with no speed: 0.25 gives 0.156, 0.5 gives 0.5.
float EaseInOut(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
}  // namespace

void CameraBrain::OnEnable() { Service<CameraSystem>().Add(*this); }

void CameraBrain::OnDisable() { Service<CameraSystem>().Remove(*this); }

void CameraBrain::Show(VirtualCamera* live) {
    // With nothing live the view stays put and a running blend waits.
    if (!live) return;
    if (live != shown.Get()) {
        const Ref<Camera> camera = Get<Camera>();
        // Taken from the object itself, so a switch in mid-blend goes on without a jump.
        from = {GetObject().Position(), GetObject().Rotation(), camera ? camera->fieldOfView : live->fieldOfView};
        // hasShown is separate because `shown` turns empty when its camera is destroyed, and the
        // next one should still blend.
        blending = hasShown && blendTime > 0;
        elapsed = 0;
        shown = live;
        hasShown = true;
    }
    // Read anew on each call, so a blend ends on a target that moves meanwhile.
    const Pose to = PoseOf(*live);
    if (!blending) {
        Apply(to);
        return;
    }
    // A long stall counts as one long frame, as in the game clock.
    elapsed += std::min(Time::RealDelta(), Time::kLongestFrame);
    // The division is reached only while blendTime exceeds the slack, so setting it to 0 in
    // mid-blend ends the blend rather than dividing by zero.
    const float t = elapsed >= blendTime - kTimeSlack ? 1 : EaseInOut(elapsed / blendTime);
    Apply({Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
           Lerp(from.fieldOfView, to.fieldOfView, t)});
    if (elapsed >= blendTime - kTimeSlack) blending = false;
}

CameraBrain::Pose CameraBrain::PoseOf(const VirtualCamera& camera) const {
    return {camera.GetObject().Position(), camera.GetObject().Rotation(), camera.fieldOfView};
}

void CameraBrain::Apply(const Pose& pose) {
    GetObject().SetPosition(pose.position);
    GetObject().SetRotation(pose.rotation);
    if (const Ref<Camera> camera = Get<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace engine
