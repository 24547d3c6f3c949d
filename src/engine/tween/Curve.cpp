/*
 * Builds a curve from keys, given as a list or as data, and reads its value at a time. Both ways
 * of building check that the times strictly grow. Evaluate counts on that order, both for its
 * binary search and for dividing by the gap between two keys.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Node.h"

namespace engine {

namespace {

bool InOrder(const std::vector<Curve::Key>& keys) {
    return std::ranges::adjacent_find(
               keys, [](const Curve::Key& a, const Curve::Key& b) { return !(a.time < b.time); }) == keys.end();
}

}  // namespace

// The parameter has been moved from by now, so the check has to read the member through this.
Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    if (!InOrder(this->keys)) throw std::invalid_argument("The keys of a curve must be in order of growing time");
}

Curve Curve::FromData(const Node& node) {
    std::vector<Key> keys;
    for (const Node& item : node.Items()) {
        const std::vector<Node>& numbers = item.Items();
        if (numbers.size() < 2 || numbers.size() > 4)
            item.Fail("a key is [time, value], [time, value, tangent] or [time, value, in, out]");
        Key& key = keys.emplace_back();
        key.time = numbers[0].Float();
        key.value = numbers[1].Float();
        // [0.5, 1, 2] sets both tangents to 2; [0.5, 1, 2, 0] then replaces the outgoing one with
        // 0.
        if (numbers.size() >= 3) key.inTangent = key.outTangent = numbers[2].Float();
        if (numbers.size() == 4) key.outTangent = numbers[3].Float();
        if (keys.size() > 1 && !(keys[keys.size() - 2].time < key.time))
            item.Fail("the keys must be in order of growing time");
    }
    Curve curve;
    curve.keys = std::move(keys);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    // Time is now strictly between the first and last keys, so next is neither the first key nor
    // the end.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& a = *(next - 1);
    const Key& b = *next;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence their scaling by span
    // below.
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
