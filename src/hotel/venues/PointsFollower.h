#pragma once

#include <vector>

#include "engine/Engine.h"

/// Drives a car along a row of points towards its head, point by point, and stops it at its own place. A car that
/// is given a nearer place while driving keeps its leg and stops there instead.
class PointsFollower : public engine::Behaviour {
public:
    static constexpr float StoppingDistance = 0.25f;
    /// Degrees of yaw below which the car stops turning.
    static constexpr float MinAngle = 2;

    void OnFrame() override;

    /// `pathPoint` head first; the car stops at `targetPointIndex`.
    void UpdatePath(const std::vector<engine::Ref<engine::Object>>& pathPoint, int targetPointIndex, float speed,
                    float rotationSpeed);
    bool IsDriving() const { return nextIndex != -1; }
    int TargetIndex() const { return targetIndex; }

    /// When the car reaches its target point.
    engine::Event<> OnPointReached;

private:
    /// The index of the point the car stands on, or -1.
    int StandingIndex() const;
    void AimAtNext();
    void Turn();

    std::vector<engine::Ref<engine::Object>> pathPoint;
    int targetIndex = 0;
    int nextIndex = -1;
    float speed = 0;
    float rotationSpeed = 0;
    engine::Vec3 movementDirection{0};
};
