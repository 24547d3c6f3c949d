/*
 * Moves an object along a row of points from higher indices to lower, one straight leg at a time.
 * UpdatePath stores the route and starts a leg only for a standing car; OnFrame then advances it,
 * and at each point either aims at the next lower one or stops and raises OnPointReached. Both
 * share nextIndex, where -1 means standing.
 */
#include "hotel/venues/PointsFollower.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

float Yaw(const engine::Object& object) { return engine::ToEuler(object.Rotation()).y; }

}  // namespace

void PointsFollower::UpdatePath(const std::vector<engine::Ref<engine::Object>>& path, int targetPointIndex,
                                float newSpeed, float newRotationSpeed) {
    pathPoint = path;
    speed = newSpeed;
    rotationSpeed = newRotationSpeed;
    targetIndex = targetPointIndex;
    if (nextIndex != -1 || pathPoint.empty()) return;
    const int standing = StandingIndex();
    // With five points, a car standing on 3 starts for 2, while one on no point starts for 4, the
    // tail.
    nextIndex = standing > 0 ? standing - 1 : static_cast<int>(pathPoint.size()) - 1;
    AimAtNext();
}

int PointsFollower::StandingIndex() const {
    for (int i = 0; i < static_cast<int>(pathPoint.size()); ++i) {
        // So tight a tolerance works because OnFrame puts an arriving car exactly on its point.
        if (pathPoint[i] && glm::distance(pathPoint[i]->Position(), Position()) <= kEpsilon) return i;
    }
    return -1;
}

void PointsFollower::AimAtNext() {
    movementDirection = engine::Normalized(pathPoint[nextIndex]->Position() - Position());
}

void PointsFollower::OnFrame() {
    if (nextIndex == -1) return;
    if (nextIndex >= static_cast<int>(pathPoint.size()) || !pathPoint[nextIndex]) {
        nextIndex = -1;
        return;
    }
    GetObject().SetPosition(Position() + movementDirection * speed * engine::Time::Delta());
    const engine::Object& next = *pathPoint[nextIndex];
    const engine::Vec3 fromPoint = Position() - next.Position();
    // The dot product catches a car that jumped past the point: a 0.8 step from 0.3 before it
    // lands 0.5 beyond, outside StoppingDistance.
    if (glm::length(fromPoint) <= StoppingDistance || glm::dot(fromPoint, movementDirection) > 0) {
        GetObject().SetPosition(next.Position());
        if (nextIndex <= targetIndex) {
            // Cleared before the event, so a listener that calls UpdatePath can start a new leg.
            nextIndex = -1;
            OnPointReached();
            return;
        }
        --nextIndex;
        AimAtNext();
    }
    Turn();
}

void PointsFollower::Turn() {
    const engine::Object& next = *pathPoint[nextIndex];
    const float difference = Yaw(next) - Yaw(GetObject());
    if (difference <= MinAngle) return;
    float yaw = Yaw(GetObject()) + difference * rotationSpeed * engine::Time::Delta();
    if (Yaw(next) - yaw <= MinAngle) yaw = Yaw(next);
    engine::Vec3 euler = engine::ToEuler(GetObject().Rotation());
    euler.y = yaw;
    GetObject().SetRotation(engine::FromEuler(euler));
}
