#pragma once

#include "engine/Engine.h"
#include "engine/camera/Camera.h"

/// Tells whether its object is near enough to the middle of the view to be worth animating. It looks again whenever
/// the hotel's camera has moved far enough, and when asked.
class IsItemOnScreenChecker : public engine::Behaviour {
public:
    static constexpr engine::Vec2 ScreenCenter{0.5f, 0.5f};
    /// Squared viewport distance from the middle at which the object counts as off screen: a margin of half a
    /// viewport all round, so that a character walking in is already moving.
    static constexpr float MinSqrMagnitude = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    /// Tests with that camera, and remembers it for the next test.
    void CheckState(engine::Camera& camera);
    /// Tests again with the last camera; does nothing before there is one.
    void CheckState();
    bool IsVisible() const { return isVisible; }

    engine::Event<bool> OnVisibleStateChanged;

private:
    void Camera_OnPositionChanged(engine::Camera& camera) { CheckState(camera); }

    engine::Ref<engine::Camera> lastCamera;
    bool isVisible = true;
};
