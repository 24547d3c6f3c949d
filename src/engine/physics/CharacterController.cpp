#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// The gap left between the capsule and a solid it was pushed out of, so that rounding never leaves it inside.
constexpr float kSkin = 1e-4f;
/// How near the floor counts as standing on it.
constexpr float kGroundTolerance = 0.01f;
/// A solid whose top is this little above the floor is walked over, as a mat or a threshold is.
constexpr float kFootClearance = 0.01f;
/// A step is at most this part of the radius, so that no wall is thin enough to be walked through.
constexpr float kStepPerRadius = 0.5f;
/// Ten units for the usual walker: far more than a frame's walk. A longer jump may pass a thin wall.
constexpr int kMostSteps = 64;
/// Enough for a corner of two walls, and for a third that leans on them.
constexpr int kPushRounds = 4;

bool IsUsable(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Pushes the disc out of every obstacle; false when it could not be got out.
bool PushClear(const std::vector<Shape>& obstacles, Vec2& point, float radius, float bottom, float top) {
    for (int round = 0; round < kPushRounds; ++round) {
        bool pushed = false;
        for (const Shape& obstacle : obstacles) {
            if (const auto push = PushOut(obstacle, point, radius, bottom, top)) {
                point += push->normal * (push->depth + kSkin);
                pushed = true;
            }
        }
        if (!pushed) return true;
    }
    return std::ranges::none_of(
        obstacles, [&](const Shape& obstacle) { return PushOut(obstacle, point, radius, bottom, top).has_value(); });
}

}  // namespace

bool CharacterController::IsGrounded() const {
    const Shape shape = WorldShape();
    return !shape.IsEmpty() && shape.Bottom() <= Physics::kFloorHeight + kGroundTolerance;
}

void CharacterController::Move(Vec3 delta) {
    if (!IsUsable(delta)) {
        Log::Error(fmt::format("{}: a walking move of ({}, {}, {}) was ignored", GetObject().Path(), delta.x, delta.y,
                               delta.z));
        velocity = Vec3{0};
        return;
    }
    if (glm::length(delta) < kSmallestMove) {
        velocity = Vec3{0};
        return;
    }
    Object& object = GetObject();
    const Vec3 start = object.Position();
    const Shape shape = WorldShape();
    Vec3 end = start + delta;
    if (!shape.IsEmpty()) {
        // The floor first, so that the walls are met at the height the walker ends at. The height of the feet comes
        // from the collider's own numbers, not from the shape, so that a walker on the floor stands at exactly 0.
        const float scaleY = std::abs(object.WorldScale().y);
        const float below = std::max(std::abs(height) * scaleY * 0.5f, shape.radius) - center.y * scaleY;
        end.y = std::max(end.y, Physics::kFloorHeight + below);
        const float bottom = end.y - below + kFootClearance;
        const float top = end.y - below + (shape.Top() - shape.Bottom());

        // Heights are left to PushOut, which knows where the walker ends up.
        engine::Bounds area = shape.GetBounds();
        area.min = glm::min(area.min, area.min + delta) - Vec3{kSkin};
        area.max = glm::max(area.max, area.max + delta) + Vec3{kSkin};
        area.min.y = -std::numeric_limits<float>::max();
        area.max.y = std::numeric_limits<float>::max();
        const std::vector<Shape>& obstacles = Service<PhysicsWorld>().ObstaclesNear(area, object);

        const Vec2 offset{shape.center.x - start.x, shape.center.z - start.z};
        Vec2 point = Vec2{shape.center.x, shape.center.z};
        const Vec2 flat{delta.x, delta.z};
        const float longestStep = std::max(shape.radius * kStepPerRadius, kSmallestMove);
        const int steps = std::clamp(CeilToInt(glm::length(flat) / longestStep), 1, kMostSteps);
        for (int i = 0; i < steps; ++i) {
            const Vec2 before = point;
            point += flat / static_cast<float>(steps);
            if (!PushClear(obstacles, point, shape.radius, bottom, top)) {
                point = before;
                break;
            }
        }
        end.x = point.x - offset.x;
        end.z = point.y - offset.y;
    }
    const Vec3 moved = end - start;
    if (glm::length(moved) < kSmallestMove) {
        velocity = Vec3{0};
        return;
    }
    object.SetPosition(end);
    const float frame = Time::Delta();
    velocity = frame > 0 ? moved / frame : Vec3{0};
}

}  // namespace engine
