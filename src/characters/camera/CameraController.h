#pragma once

#include "characters/camera/CameraMoveLimit.h"
#include "characters/input/Touch2DEvent.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

class Input2DListener;

/// The hotel scene's camera rig: a follow camera on the player, a free camera that one finger pans inside a
/// rectangle, and a two-finger pinch that zooms both. It tells who cares when the view has moved far enough to change
/// what is on screen.
class CameraController : public engine::Behaviour {
public:
    /// Squared distance, in units, that counts as a move worth telling.
    static constexpr float PrecisionSquare = 0.25f;
    static constexpr float kDefaultFieldOfView = 60;
    static constexpr float kMinFieldOfView = 30;
    static constexpr float kMaxFieldOfView = 70;
    /// Degrees a second, for each pixel the fingers stand wider apart than when the pinch began: wider zooms in.
    static constexpr float kPinchZoomRate = -0.15f;

    /// The rig created last; empty once it is gone.
    static engine::Ref<CameraController> Instance();
    /// Two fingers are pinching: the touch layers hold their drags meanwhile.
    static bool IsScaling();
    /// Raised with Camera() once the view has moved PrecisionSquare since the last time.
    static engine::Event<engine::Camera&>& OnCameraPositionChanged();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Once, when the player exists: the follow camera tracks it, and the free camera binds to the interface's free
    /// touch layer as soon as there is one.
    void Initialize(engine::Ref<engine::Object> target);
    /// Back to the follow view, at the default field of view.
    void ResetMainCamera();

    /// The camera that shows the hotel: the main one while its object is active, otherwise the showcase camera.
    engine::Ref<engine::Camera> Camera() const;
    engine::Ref<engine::VirtualCamera> VirtualCamera() const { return virtualCamera; }
    engine::Ref<engine::VirtualCamera> VirtualCameraFree() const { return virtualCameraFree; }
    engine::Ref<engine::Camera> UpgradeCamera() const { return upgradeCamera; }
    bool FreeCameraUsing() const { return freeCameraUsing; }

private:
    void StartFreeCamera(const Touch2DEvent& touch);
    void MoveFreeCamera(const Touch2DEvent& touch);
    void UpdatePinch();
    /// The mouse wheel zooms as a pinch would.
    void ZoomByWheel();
    /// Within the zoom's limits, on both cameras.
    void SetFieldOfView(float fieldOfView);
    /// After the cameras have moved, so that what is told is this frame's view.
    engine::Task<> ReportMoves();
    void ReportMove();
    engine::Task<> BindFreeLayer();
    void UnbindFreeLayer();

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::Camera> upgradeCamera;
    engine::Ref<engine::VirtualCamera> virtualCameraFree;
    /// World units per pixel of drag.
    float freeCameraMoveSpeed = 0.3f;
    CameraMoveLimit cameraLimit;

    engine::Ref<engine::Object> followTarget;
    engine::Ref<Input2DListener> freeLayer;
    engine::Task<> binding;
    engine::Task<> reporting;
    engine::Vec3 cameraLastPosition{0};
    engine::Vec3 touch1Point{0};
    engine::Vec3 touch2Point{0};
    float oriFingerDis = 0;
    float fingerDis = 0;
    float fingerMoveDis = 0;
    float targetFieldOfView = kDefaultFieldOfView;
    bool freeCameraUsing = false;

    DESIGNER_FIELDS(camera, virtualCamera, upgradeCamera, virtualCameraFree, freeCameraMoveSpeed, cameraLimit)
};
