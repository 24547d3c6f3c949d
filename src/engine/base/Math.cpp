/*
 * Holds the parts of the math helpers that need more than a line: blending, stepping, rounding to
 * integers, and building or taking apart rotations. Degenerate input gets a defined result instead
 * of spreading not-a-number: tiny vectors normalize to zero, and the rotation builders answer a
 * zero direction with no rotation. The integer conversions share Saturate, and differ only in how
 * they round first.
 */
#include "engine/base/Math.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

/// Shorter vectors count as zero: their direction is noise.
constexpr float kTinyLength = 1e-6f;
constexpr double kLowestInt = std::numeric_limits<int>::min();
constexpr double kHighestInt = std::numeric_limits<int>::max();

// Converting a double outside the range of int is undefined, so the limits are tested before the
// cast. Not-a-number is tested first because it would slip past both comparisons.
int Saturate(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole <= kLowestInt) return std::numeric_limits<int>::min();
    if (whole >= kHighestInt) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

// 2.5 gives 2 and 3.5 gives 4. It holds below zero as well: -2.5 has the floor -3, which is odd,
// so the result is -2.
double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

float Degrees360(float radians) {
    float degrees = glm::degrees(radians);
    if (degrees < 0) degrees += 360;
    // Adding 360 to a tiny negative angle can round to exactly 360, which is brought back to 0
    // here.
    return degrees >= 360 ? degrees - 360 : degrees;
}

}  // namespace

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// Works for falling ranges too: from 10 to 0, the value 8 gives 0.2.
float InverseLerp(float from, float to, float value) {
    if (from == to) return 0;
    return Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    // Returning `to` itself ends the approach exactly, with no overshoot and no rounding residue.
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 difference = to - from;
    const float distance = glm::length(difference);
    // The test for 0 matters when maxStep is negative, as the division below would otherwise have
    // no direction to work with.
    if (distance <= maxStep || distance == 0) return to;
    return from + difference / distance * maxStep;
}

float Round(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? 0 : value;
    return static_cast<float>(RoundHalfEven(value));
}

int ToInt(double value) { return Saturate(std::trunc(value)); }
// Infinity skips the rounding, where infinity minus infinity would become not-a-number and end up
// as 0 instead of the nearest limit.
int RoundToInt(double value) { return std::isfinite(value) ? Saturate(RoundHalfEven(value)) : Saturate(value); }
int FloorToInt(double value) { return Saturate(std::floor(value)); }
int CeilToInt(double value) { return Saturate(std::ceil(value)); }

Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > kTinyLength && std::isfinite(length) ? v / length : Vec2{0};
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTinyLength && std::isfinite(length) ? v / length : Vec3{0};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    // The matrix of y·x·z has -sin(x) in row 1 of column 2; the other angles follow from its neighbours.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine slightly past 1, for which asin has no answer.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, z and y turn about the same axis: give it all to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Degrees360(x), Degrees360(y), Degrees360(z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    if (unit == Vec3{0}) return kNoRotation;
    return glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    // The order of the product matters: up (0,1,0) cross forward (0,0,1) gives right (1,0,0).
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{0}) {
        // Looking along `up`: any right angle will do, so take the one nearest to the world's.
        x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward, z));
        if (x == Vec3{0}) x = kRight;
    }
    // `up` is only a hint: the true upward axis is worked out again, at right angles to the other
    // two.
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3{x, y, z}));
}

}  // namespace engine
