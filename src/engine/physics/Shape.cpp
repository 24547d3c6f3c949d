/*
 * Geometry for upright shapes: a box that turns only about the vertical, a capsule, and an empty
 * shape that touches nothing. Overlap picks a test by the pair of kinds, PushOut works out how to
 * slide a circle clear of a shape horizontally, and RayCast finds where a ray first enters one.
 * Since neither kind tilts, overlap tests treat height and the horizontal plane separately. Box
 * axes and ray directions must have length 1, because dot products with them are used directly as
 * distances.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far apart two ranges of numbers are; 0 when they meet.
float Gap(float lowA, float highA, float lowB, float highB) { return std::max({0.0f, lowB - highA, lowA - highB}); }

float Square(float value) { return value * value; }

// The result's y holds world z, which is why footprint code pairs `local.y` with `half.z`.
Vec2 Horizontal(Vec3 v) { return {v.x, v.z}; }

/// A point's coordinates along a box's own horizontal axes.
Vec2 ToBoxPlane(const Shape& box, Vec2 point) {
    const Vec2 offset = point - Horizontal(box.center);
    return {glm::dot(offset, box.axis), glm::dot(offset, box.AxisZ())};
}

/// Squared distance from a point to a box's footprint, in the box's own axes.
float SquaredDistanceToFootprint(const Shape& box, Vec2 local) {
    // Clamping gives the nearest point of the footprint, so a point inside is at 0. For halves 2
    // and 1, the point (5, 3) gives 9 + 4 = 13. The halves must not be negative, or the clamp
    // range is reversed.
    return Square(local.x - std::clamp(local.x, -box.half.x, box.half.x)) +
           Square(local.y - std::clamp(local.y, -box.half.z, box.half.z));
}

// Half the length of the footprint's shadow on a direction. With halves 2 and 1 and axis (0.6,
// 0.8), the extent along world x is 2 * 0.6 + 1 * 0.8 = 2.
float ExtentAlong(const Shape& box, Vec2 direction) {
    return box.half.x * std::abs(glm::dot(box.axis, direction)) +
           box.half.z * std::abs(glm::dot(box.AxisZ(), direction));
}

// Two rectangles are apart exactly when their shadows are apart along one of their four edge
// directions, so one such axis settles it. Boxes that just touch count as overlapping, unlike in
// PushOut.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    if (Gap(a.Bottom(), a.Top(), b.Bottom(), b.Top()) > 0) return false;
    const Vec2 between = Horizontal(b.center) - Horizontal(a.center);
    for (const Vec2& axis : {a.axis, a.AxisZ(), b.axis, b.AxisZ()}) {
        if (std::abs(glm::dot(between, axis)) > ExtentAlong(a, axis) + ExtentAlong(b, axis)) return false;
    }
    return true;
}

bool BoxAndRoundOverlap(const Shape& box, const Shape& round) {
    const float vertical =
        Gap(box.Bottom(), box.Top(), round.center.y - round.halfShaft, round.center.y + round.halfShaft);
    const float horizontal = SquaredDistanceToFootprint(box, ToBoxPlane(box, Horizontal(round.center)));
    return horizontal + Square(vertical) <= Square(round.radius);
}

bool RoundsOverlap(const Shape& a, const Shape& b) {
    const float vertical =
        Gap(a.center.y - a.halfShaft, a.center.y + a.halfShaft, b.center.y - b.halfShaft, b.center.y + b.halfShaft);
    const Vec2 between = Horizontal(b.center) - Horizontal(a.center);
    // The shortest distance between the two shaft lines against the sum of the radii.
    return glm::dot(between, between) + Square(vertical) <= Square(a.radius + b.radius);
}

// In the box's own axes the box is three pairs of parallel planes; `enter` to `exit` is the part
// of the ray between all pairs so far. With half 1, a ray from x = -5 along +x gets near 4 and far
// 6, so it hits at 4 with normal -x.
std::optional<ShapeHit> RayCastBox(const Shape& box, Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec2 planeOrigin = ToBoxPlane(box, Horizontal(origin));
    const Vec3 localOrigin{planeOrigin.x, origin.y - box.center.y, planeOrigin.y};
    const Vec3 localDirection{glm::dot(Horizontal(direction), box.axis), direction.y,
                              glm::dot(Horizontal(direction), box.AxisZ())};
    float enter = 0;
    float exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of planes, where dividing would blow up: the ray either misses
        // outright or is not limited by them.
        if (std::abs(localDirection[i]) < 1e-12f) {
            if (std::abs(localOrigin[i]) > box.half[i]) return std::nullopt;
            continue;
        }
        float near = (-box.half[i] - localOrigin[i]) / localDirection[i];
        float far = (box.half[i] - localOrigin[i]) / localDirection[i];
        // The face that is entered looks against the ray.
        const float sign = localDirection[i] > 0 ? -1.0f : 1.0f;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, far);
        // Also rejects a box behind the origin, whose `far` is negative, and one beyond
        // `maxDistance`, where `exit` began.
        if (enter > exit) return std::nullopt;
    }
    // No plane was crossed ahead of the origin, so the ray starts in or on the box. With no face
    // to name, the normal points back along the ray.
    if (enterAxis < 0) return ShapeHit{0, -direction};
    Vec3 local{0};
    local[enterAxis] = enterSign;
    const Vec2 axisZ = box.AxisZ();
    return ShapeHit{enter,
                    {local.x * box.axis.x + local.z * axisZ.x, local.y, local.x * box.axis.y + local.z * axisZ.y}};
}

/// The nearest hit of a ray on a sphere, with the distance at which it comes; none when it misses or starts inside.
std::optional<float> RayCastSphere(Vec3 center, float radius, Vec3 origin, Vec3 direction) {
    const Vec3 offset = origin - center;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - Square(radius);
    // Solves for the distance at which the ray is `radius` from the centre, the direction's unit
    // length leaving no leading factor. A centre 5 ahead with radius 1 gives b = -5, c = 24 and a
    // discriminant of 1, so the hit is at 4.
    const float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const float distance = -b - std::sqrt(discriminant);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool IsInsideRound(const Shape& round, Vec3 point) {
    // The point of the shaft line nearest in height.
    const float y = std::clamp(point.y, round.center.y - round.halfShaft, round.center.y + round.halfShaft);
    return SquaredLength(point - Vec3{round.center.x, y, round.center.z}) <= Square(round.radius);
}

std::optional<ShapeHit> RayCastRound(const Shape& round, Vec3 origin, Vec3 direction, float maxDistance) {
    if (IsInsideRound(round, origin)) return ShapeHit{0, -direction};
    std::optional<float> best;
    Vec3 bestCenter{0};
    // Keeps the nearest hit within reach, along with the centre from which its normal is measured.
    const auto consider = [&](std::optional<float> distance, Vec3 center) {
        if (distance && *distance <= maxDistance && (!best || *distance < *best)) {
            best = distance;
            bestCenter = center;
        }
    };
    // The shaft: a vertical cylinder, cut at the centres of the caps.
    const Vec2 flatOffset = Horizontal(origin - round.center);
    const Vec2 flatDirection = Horizontal(direction);
    // The flat part of the direction is shorter than 1 when the ray slopes, so `a` stays in the
    // equation. Near 0 the ray is vertical and can only meet a cap.
    const float a = glm::dot(flatDirection, flatDirection);
    if (a > 1e-12f) {
        const float b = glm::dot(flatOffset, flatDirection);
        const float discriminant = b * b - a * (glm::dot(flatOffset, flatOffset) - Square(round.radius));
        if (discriminant >= 0) {
            const float distance = (-b - std::sqrt(discriminant)) / a;
            const float y = origin.y + direction.y * distance;
            if (distance >= 0 && std::abs(y - round.center.y) <= round.halfShaft) {
                consider(distance, {round.center.x, y, round.center.z});
            }
        }
    }
    // Whole spheres will do: the inner half of each lies within the shaft, so it cannot be met
    // before the capsule's real surface.
    for (const float end : {-round.halfShaft, round.halfShaft}) {
        const Vec3 cap = round.center + Vec3{0, end, 0};
        consider(RayCastSphere(cap, round.radius, origin, direction), cap);
    }
    if (!best) return std::nullopt;
    return ShapeHit{*best, Normalized(origin + direction * *best - bestCenter)};
}

}  // namespace

Shape Shape::Box(Vec3 center, Vec3 half, Vec2 axis) {
    Shape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.half = half;
    shape.axis = axis;
    return shape;
}

// `center` is the middle of the shaft, and the caps come on top: radius 0.5 with half shaft 1
// stands 3 high. A half shaft of 0 makes a sphere.
Shape Shape::Round(Vec3 center, float radius, float halfShaft) {
    Shape shape;
    shape.kind = Kind::Round;
    shape.center = center;
    shape.radius = radius;
    shape.halfShaft = halfShaft;
    return shape;
}

float Shape::Bottom() const { return kind == Kind::Box ? center.y - half.y : center.y - halfShaft - radius; }

float Shape::Top() const { return kind == Kind::Box ? center.y + half.y : center.y + halfShaft + radius; }

Bounds Shape::GetBounds() const {
    switch (kind) {
        case Kind::None:
            return {center, center};
        case Kind::Box: {
            // A turned box needs a wider world box, hence its extents along world x and z.
            const Vec3 extent{ExtentAlong(*this, {1, 0}), half.y, ExtentAlong(*this, {0, 1})};
            return {center - extent, center + extent};
        }
        case Kind::Round: {
            const Vec3 extent{radius, halfShaft + radius, radius};
            return {center - extent, center + extent};
        }
    }
    return {center, center};
}

bool Overlap(const Shape& a, const Shape& b) {
    if (a.IsEmpty() || b.IsEmpty()) return false;
    if (a.kind == Shape::Kind::Box && b.kind == Shape::Kind::Box) return BoxesOverlap(a, b);
    if (a.kind == Shape::Kind::Box) return BoxAndRoundOverlap(a, b);
    // Swapped, because the mixed test expects the box first.
    if (b.kind == Shape::Kind::Box) return BoxAndRoundOverlap(b, a);
    return RoundsOverlap(a, b);
}

// The mover is an upright cylinder from `bottom` to `top`, pushed only sideways. A capsule
// obstacle counts at its full radius over its whole height, caps included.
std::optional<Push> PushOut(const Shape& obstacle, Vec2 point, float radius, float bottom, float top) {
    // Ranges that only meet do not count, so that what stands on a solid is not pushed off it.
    if (obstacle.IsEmpty() || obstacle.Top() <= bottom || obstacle.Bottom() >= top) return std::nullopt;
    if (obstacle.kind == Shape::Kind::Round) {
        const Vec2 offset = point - Horizontal(obstacle.center);
        const float reach = radius + obstacle.radius;
        const float distanceSquared = glm::dot(offset, offset);
        if (distanceSquared >= Square(reach)) return std::nullopt;
        const float distance = std::sqrt(distanceSquared);
        // Radii 0.5 and 0.3 at distance 0.6 give a depth of 0.2. With both centres in one spot
        // there is no direction to divide out, so +x is taken.
        return Push{distance > 0 ? offset / distance : Vec2{1, 0}, reach - distance};
    }
    const Vec2 local = ToBoxPlane(obstacle, point);
    const Vec2 nearest{std::clamp(local.x, -obstacle.half.x, obstacle.half.x),
                       std::clamp(local.y, -obstacle.half.z, obstacle.half.z)};
    const Vec2 offset = local - nearest;
    Vec2 localNormal;
    float depth;
    if (offset != Vec2{0}) {
        const float distanceSquared = glm::dot(offset, offset);
        if (distanceSquared >= Square(radius)) return std::nullopt;
        const float distance = std::sqrt(distanceSquared);
        localNormal = offset / distance;
        depth = radius - distance;
    } else {
        // The centre is inside: leave by the nearest face.
        const float toSideX = obstacle.half.x - std::abs(local.x);
        const float toSideZ = obstacle.half.z - std::abs(local.y);
        // With halves 2 and 1, a centre at (1.5, 0.2) is 0.5 from the x side and 0.8 from the z
        // side, so it leaves along +x. At radius 0.3 the depth is 0.8, which brings the whole
        // circle out.
        if (toSideX <= toSideZ) {
            localNormal = {local.x < 0 ? -1.0f : 1.0f, 0};
            depth = radius + toSideX;
        } else {
            localNormal = {0, local.y < 0 ? -1.0f : 1.0f};
            depth = radius + toSideZ;
        }
    }
    // Turns the normal from the box's axes back into world x and z.
    return Push{localNormal.x * obstacle.axis + localNormal.y * obstacle.AxisZ(), depth};
}

// `direction` must have unit length, or the capsule test gives wrong distances;
// PhysicsWorld::RayCast normalizes it beforehand.
std::optional<ShapeHit> RayCast(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    switch (shape.kind) {
        case Shape::Kind::None:
            return std::nullopt;
        case Shape::Kind::Box:
            return RayCastBox(shape, origin, direction, maxDistance);
        case Shape::Kind::Round:
            return RayCastRound(shape, origin, direction, maxDistance);
    }
    return std::nullopt;
}

}  // namespace engine
