/*
 * Builds a curve from data or ready keys and samples it by finding the two keys around a time and
 * blending between them.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace engine {

AnimationCurve AnimationCurve::FromData(const Node& node) {
    if (!node.IsMap()) node.Fail("a curve is a map from seconds to values");
    std::vector<Key> keys;
    for (const Node& entry : node.Entries()) {
        const float time = ReadValue<float>(entry.WithText(entry.Key()));
        if (!(time >= 0)) entry.Fail("a key's time cannot be negative");
        // Equal times are refused as well, since Sample divides by the gap between neighbouring
        // keys.
        if (!keys.empty() && time <= keys.back().time) entry.Fail("the keys of a curve must come in order of time");
        keys.push_back({time, entry.AsVec3()});
    }
    if (keys.empty()) node.Fail("a curve needs at least one key");
    return FromKeys(std::move(keys));
}

AnimationCurve AnimationCurve::FromKeys(std::vector<Key> keys) {
    AnimationCurve curve;
    curve.keys = std::move(keys);
    return curve;
}

Vec3 AnimationCurve::Sample(float time) const {
    if (keys.empty()) return Vec3{0};
    // Finds the first key later than `time`, so a time exactly on a key starts from that key's
    // value.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = *(after - 1);
    // Between keys at 0.4 and 0.8, time 0.5 gives 0.1 / 0.4, a quarter of the way.
    return Lerp(before.value, after->value, (time - before.time) / (after->time - before.time));
}

}  // namespace engine
