#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// A collider's volume in world space. The floor is flat, so boxes turn only about the vertical and capsules stand
/// upright: whatever tilt the object has is left out. A sphere is a capsule with no shaft.
struct Shape {
    enum class Kind : std::uint8_t { None, Box, Round };

    Kind kind = Kind::None;
    Vec3 center{0};
    /// Box: half the size along its own axes.
    Vec3 half{0};
    /// Box: its own x axis in the horizontal plane, as (x, z); its z axis is this turned a quarter to the left.
    Vec2 axis{1, 0};
    /// Round: the radius, and half the length of the shaft between the centres of the caps.
    float radius = 0;
    float halfShaft = 0;

    static Shape Box(Vec3 center, Vec3 half, Vec2 axis);
    static Shape Round(Vec3 center, float radius, float halfShaft = 0);

    bool IsEmpty() const { return kind == Kind::None; }
    Vec2 AxisZ() const { return {-axis.y, axis.x}; }
    float Bottom() const;
    float Top() const;
    Bounds GetBounds() const;
};

/// Whether two shapes share a point. Empty shapes touch nothing.
bool Overlap(const Shape& a, const Shape& b);

/// How far a disc of `radius` at `point` (x, z) must go, and which way, to stop overlapping `obstacle` in the
/// horizontal plane. Only an obstacle that reaches into the height range, not merely up to it, counts.
struct Push {
    Vec2 normal{0};
    float depth = 0;
};
std::optional<Push> PushOut(const Shape& obstacle, Vec2 point, float radius, float bottom, float top);

struct ShapeHit {
    float distance = 0;
    Vec3 normal{0};
};
/// `direction` is of length 1. A ray that starts inside hits at distance 0.
std::optional<ShapeHit> RayCast(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance);

}  // namespace engine
