/*
 * Adds up weighted values per part and, in Result, fills what is short of full weight from the
 * rest pose. Reset comes first: it clears the last mix and sizes the list that `part` indexes.
 */
#include "engine/animation/PoseMixer.h"

namespace engine {

void PoseMixer::Reset(std::size_t partCount) { sums.assign(partCount, Sum{}); }

void PoseMixer::AddPosition(int part, const Vec3& value, float weight) {
    sums[part].position += value * weight;
    sums[part].positionWeight += weight;
}

void PoseMixer::AddRotation(int part, Quat value, float weight) {
    Sum& sum = sums[part];
    // q and -q are the same turn: add each on the side of the sum so far, or they cancel out.
    if (glm::dot(sum.rotation, value) < 0) value = -value;
    sum.rotation += value * weight;
    sum.rotationWeight += weight;
}

void PoseMixer::AddScale(int part, const Vec3& value, float weight) {
    sums[part].scale += value * weight;
    sums[part].scaleWeight += weight;
}

PoseMixer::Pose PoseMixer::Result(int part, const Pose& rest) const {
    const Sum& sum = sums[part];
    Pose pose;
    // A weight of 0.25 leaves 0.75 of the resting position; the max keeps the rest share from
    // going negative when weights pass 1.
    pose.position = sum.position + rest.position * std::max(0.0f, 1 - sum.positionWeight);
    pose.scale = sum.scale + rest.scale * std::max(0.0f, 1 - sum.scaleWeight);
    Quat rotation = sum.rotation;
    const float restShare = std::max(0.0f, 1 - sum.rotationWeight);
    if (restShare > 0) rotation += (glm::dot(rotation, rest.rotation) < 0 ? -rest.rotation : rest.rotation) * restShare;
    // A sum of turns is no unit quaternion until divided by its length, and a zero length has no
    // direction, so rest stands in.
    const float length = glm::length(rotation);
    pose.rotation = length > 0 ? rotation / length : rest.rotation;
    return pose;
}

}  // namespace engine
