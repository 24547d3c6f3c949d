#include "engine/physics/DroppedBody.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Beyond this a body would only be lost; a throw is a few units a second.
constexpr float kFastest = 30;
/// Steps are short enough that no wall is thin enough to be passed through.
constexpr float kLongestStep = 0.05f;
constexpr int kMostSteps = 16;
/// Bounced up slower than this, it stays down and slides.
constexpr float kSettleSpeed = 0.6f;
/// Slower than this on the floor, it is at rest.
constexpr float kRestSpeed = 0.05f;
/// The part of its sideways speed that a body loses each time it hits the floor.
constexpr float kImpactGrip = 0.2f;
constexpr float kPointRadius = 0.02f;
constexpr float kSkin = 1e-4f;
constexpr int kPushRounds = 4;
constexpr float kEverywhere = std::numeric_limits<float>::max();

bool IsUsable(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

DroppedBody::~DroppedBody() {
    // Disabling comes first; this only guards a body torn down some other way.
    if (listed) Service<PhysicsWorld>().Forget(*this);
}

void DroppedBody::OnEnable() {
    // Colliders enabled before this body was there took it for an obstacle.
    Service<PhysicsWorld>().Reclassify(GetObject());
    Wake();
}

void DroppedBody::OnDisable() { Service<PhysicsWorld>().Forget(*this); }

void DroppedBody::OnMoved() {
    if (!writing) movedFromOutside = true;
}

void DroppedBody::SetKinematic(bool value) {
    kinematic = value;
    if (!kinematic) {
        Wake();
        return;
    }
    velocity = Vec3{0};
    Service<PhysicsWorld>().Forget(*this);
}

void DroppedBody::SetUseGravity(bool value) {
    gravity = value;
    Wake();
}

void DroppedBody::AddImpulse(Vec3 impulse) {
    if (!IsUsable(impulse) || !(mass > 0)) {
        Log::Error(fmt::format("{}: an impulse of ({}, {}, {}) on a mass of {} was ignored", GetObject().Path(),
                               impulse.x, impulse.y, impulse.z, mass));
        return;
    }
    velocity += impulse / mass;
    Wake();
}

void DroppedBody::SetVelocity(Vec3 value) {
    if (!IsUsable(value)) {
        Log::Error(
            fmt::format("{}: a velocity of ({}, {}, {}) was ignored", GetObject().Path(), value.x, value.y, value.z));
        return;
    }
    velocity = value;
    Wake();
}

void DroppedBody::Wake() {
    // Whoever wakes a body has put it where it is now.
    movedFromOutside = false;
    if (!kinematic && IsRunning()) Service<PhysicsWorld>().Wake(*this);
}

bool DroppedBody::Simulate(PhysicsWorld& world) {
    if (kinematic || !IsRunning()) return false;
    // A body that something else carries, a tween say, gives way to it instead of fighting it.
    if (movedFromOutside) {
        velocity = Vec3{0};
        movedFromOutside = false;
        hasLastClear = false;
    }
    Object& object = GetObject();
    Vec3 position = object.Position();
    float radius = kPointRadius;
    float below = 0;
    const Ref<Collider> collider = Get<Collider>();
    if (const Shape shape = collider ? collider->WorldShape() : Shape{}; !shape.IsEmpty()) {
        const Bounds bounds = shape.GetBounds();
        radius = std::max(bounds.Size().x, bounds.Size().z) * 0.5f;
        below = position.y - bounds.min.y;
    }
    constexpr float step = Time::kFixedStep;
    if (gravity) velocity.y -= Physics::kGravity * step;
    if (glm::length(velocity) > kFastest) velocity = Normalized(velocity) * kFastest;

    const Vec3 travel = velocity * step;
    const float flatTravel = glm::length(Vec2{travel.x, travel.z});
    const int steps = std::clamp(CeilToInt(flatTravel / kLongestStep), 1, kMostSteps);
    const Vec3 reach{flatTravel + radius + kSkin, 0, flatTravel + radius + kSkin};
    const Bounds area{Vec3{position.x - reach.x, -kEverywhere, position.z - reach.z},
                      Vec3{position.x + reach.x, kEverywhere, position.z + reach.z}};
    const std::vector<Shape>& obstacles = world.ObstaclesNear(area, object);

    bool onFloor = false;
    for (int i = 0; i < steps; ++i) {
        position += velocity * (step / static_cast<float>(steps));
        if (position.y <= Physics::kFloorHeight + below) {
            position.y = Physics::kFloorHeight + below;
            onFloor = true;
            if (velocity.y < 0) {
                velocity.y = -velocity.y * bounce;
                velocity.x *= 1 - kImpactGrip;
                velocity.z *= 1 - kImpactGrip;
                if (velocity.y < kSettleSpeed) velocity.y = 0;
            }
        }
        Vec2 point{position.x, position.z};
        bool clear = false;
        for (int round = 0; round < kPushRounds && !clear; ++round) {
            clear = true;
            for (const Shape& obstacle : obstacles) {
                const auto push = PushOut(obstacle, point, radius, -kEverywhere, kEverywhere);
                if (!push) continue;
                point += push->normal * (push->depth + kSkin);
                Vec2 flatVelocity{velocity.x, velocity.z};
                const float into = glm::dot(flatVelocity, push->normal);
                if (into < 0) flatVelocity -= (1 + bounce) * into * push->normal;
                velocity.x = flatVelocity.x;
                velocity.z = flatVelocity.y;
                clear = false;
            }
        }
        if (!clear) {
            clear = std::ranges::none_of(obstacles, [&](const Shape& obstacle) {
                return PushOut(obstacle, point, radius, -kEverywhere, kEverywhere).has_value();
            });
        }
        if (clear) {
            position.x = point.x;
            position.z = point.y;
            lastClear = position;
            hasLastClear = true;
        } else if (hasLastClear) {
            // Wedged between solids: back to where it last fitted.
            position.x = lastClear.x;
            position.z = lastClear.z;
            velocity.x = velocity.z = 0;
        } else {
            position.x = point.x;
            position.z = point.y;
        }
    }
    if (onFloor && velocity.y == 0) {
        const Vec2 flatVelocity{velocity.x, velocity.z};
        const float speed = glm::length(flatVelocity);
        const float slower = std::max(0.0f, speed - friction * step);
        const Vec2 kept = speed > 0 ? flatVelocity * (slower / speed) : Vec2{0};
        velocity.x = kept.x;
        velocity.z = kept.y;
    }
    if (!IsUsable(position) || !IsUsable(velocity)) {
        Log::Error(fmt::format("{}: a dropped body went out of the world and was stopped", object.Path()));
        position = hasLastClear ? lastClear : object.Position();
        velocity = Vec3{0};
    }
    writing = true;
    object.SetPosition(position);
    writing = false;
    // Read back, so that the next move by anyone else is heard of.
    (void)object.Position();
    if (onFloor && glm::length(velocity) < kRestSpeed) {
        velocity = Vec3{0};
        return false;
    }
    return true;
}

}  // namespace engine
