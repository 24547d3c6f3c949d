/*
 * Computes the sway of a carried stack. Each fixed step drags a trailing point after the carrier
 * and records the distance walked. CalculateItemSlope only reads that state, turning the point's
 * lag into a position, tilt and bob for one item, so it can be asked for any number of items per
 * step.
 */
#include "characters/items/PileAnimationHandler.h"

#include <algorithm>
#include <cmath>

namespace {

/// How much of the smoothed point's lag survives a step.
constexpr float kSmoothing = 0.2f;
/// The stack height, in tenths, at which the gain reaches its minimum.
constexpr float kGainPerHeight = 0.1f;
/// Bob: the highest item that bobs fully, the step travel of the full bob, and its frequency along the path.
constexpr float kBobHeightCap = 3;
constexpr float kBobTravelCap = 0.1f;
constexpr float kBobFrequency = 2;

// Cubic below 1 and linear above, meeting at 1. With FloatingPointHeight 20, an item 10 up has u =
// 0.5 and takes 0.125 of the lag, so the low items barely move.
float Bend(float u) { return u < 1 ? u * u * u : u; }

/// The shortest turn that carries `from` onto `to`; both are unit vectors and never opposite here.
engine::Quat FromTo(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 axis = glm::cross(from, to);
    // Adding 1 to the dot product halves the angle, as a quaternion needs; equal vectors give no
    // turn.
    return glm::normalize(engine::Quat{1 + glm::dot(from, to), axis.x, axis.y, axis.z});
}

}  // namespace

void PileAnimationHandler::OnFixedStep() {
    const engine::Vec3 p = Position();
    // Starts the point at the carrier, so that the stack does not swing in from the world origin.
    if (!inited) {
        prevPosition = floatingPointPosition = floatingPointPositionSmoothed = p;
        speed = engine::Vec3{0};
        inited = true;
    }
    const float moved = glm::length(prevPosition - p);
    lastUpdateSpeed = moved;
    passedPath += moved;
    prevPosition = p;

    floatingPointPosition += ClampPointToCoordsDistance(floatingPointPosition, p, MaxSlope);
    // A carrier 1 unit away from a resting point gives speed 0.9 and moves the point by 0.0225;
    // the next step builds on that speed.
    speed = (p - floatingPointPosition + speed) * Inertia;
    floatingPointPosition += speed * RigidFactor;
    floatingPointPositionSmoothed =
        floatingPointPosition + (floatingPointPositionSmoothed - floatingPointPosition) * kSmoothing;
}

engine::Vec3 PileAnimationHandler::ClampPointToCoordsDistance(engine::Vec3 point, engine::Vec3 fromCoords,
                                                              float maxDistance) {
    const float distance = glm::length(point - fromCoords);
    // Also keeps a zero distance out of the division below.
    if (distance < maxDistance) return engine::Vec3{0};
    return fromCoords + (point - fromCoords) * (maxDistance / distance) - point;
}

// With the default amplitudes, a stack 5 high has k = 0.5 and gain 16.
float PileAnimationHandler::GetHorizontalAmplitude(float pileHeight) const {
    const float k = std::clamp(pileHeight * kGainPerHeight, 0.0f, 1.0f);
    return HorizontalAmplitudeMax * (1 - k) + HorizontalAmplitudeMin * k;
}

engine::Vec3 PileAnimationHandler::GetSlopedPoint(float height, engine::Vec3 selfPosition,
                                                  float horizontalAmplitude) const {
    const engine::Vec3 lag = engine::Flat(floatingPointPositionSmoothed - selfPosition);
    const engine::Vec3 bent = engine::Flat(selfPosition) + lag * Bend(height / FloatingPointHeight);
    // The gain comes on top of the bend, so the total shift is lag times bend times (1 + gain).
    const engine::Vec3 sloped = bent + (bent - engine::Flat(selfPosition)) * horizontalAmplitude;
    return {sloped.x, height, sloped.z};
}

PileAnimationHandler::Slope PileAnimationHandler::CalculateItemSlope(float worldY, float pileHeight) const {
    const engine::Vec3 p = Position();
    const float h = worldY - p.y;
    const float gain = GetHorizontalAmplitude(pileHeight);
    const engine::Vec3 here = GetSlopedPoint(h, p, gain);
    // A second point one unit higher gives the direction of the bend, and its up part of 1 keeps
    // the vector from being zero.
    const engine::Vec3 above = GetSlopedPoint(h + 1, p, gain);

    Slope slope;
    slope.position = {here.x, 0, here.z};
    const engine::Vec3 worldDirection{above.x - here.x, 1, above.z - here.z};
    const engine::Vec3 localDirection = glm::inverse(GetObject().Rotation()) * worldDirection;
    slope.localRotation = FromTo(engine::kUp, glm::normalize(localDirection));
    // A standing carrier has no step travel and so no bob. At world height 5, travel 0.05 and a
    // full sine, the offset is 3 * 0.05 = 0.15 with the default amplitude.
    slope.verticalOffset =
        std::min(worldY, kBobHeightCap) * VerticalAmplitude *
        std::abs(std::sin(kBobFrequency * passedPath) * std::clamp(lastUpdateSpeed, 0.0f, kBobTravelCap));
    return slope;
}
