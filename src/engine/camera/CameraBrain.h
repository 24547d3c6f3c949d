#pragma once

#include "engine/Engine.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

/// Shows the live virtual camera through the Camera on its object. When another one goes live it blends there, easing
/// in and out, from wherever the view was at that moment; the first one it ever shows it cuts to. Blends keep real
/// time, so that they end while the game is paused.
class CameraBrain : public Behaviour {
public:
    static constexpr float kDefaultBlendTime = 0.7f;

    void OnEnable() override;
    void OnDisable() override;

    /// Seconds; 0 cuts.
    float blendTime = kDefaultBlendTime;

    Ref<VirtualCamera> LiveCamera() const { return shown; }
    bool IsBlending() const { return blending; }

private:
    friend class CameraSystem;

    /// Moves the camera towards `live`, once a frame.
    void Show(VirtualCamera* live);

    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 60;
    };

    Pose PoseOf(const VirtualCamera& camera) const;
    void Apply(const Pose& pose);

    Ref<VirtualCamera> shown;
    Pose from;
    float elapsed = 0;
    bool blending = false;
    bool hasShown = false;

    DESIGNER_FIELDS(blendTime)
};

}  // namespace engine
