#pragma once

#include <vector>

#include "engine/assets/Node.h"
#include "engine/base/Math.h"

namespace engine {

/// A vector that changes over time, in straight lines between keys. Written as a map from seconds to values, in order:
///     {0: [0, 0, 0], 0.4: [0, 0.1, 0], 0.8: 0}
class AnimationCurve {
public:
    struct Key {
        float time;
        Vec3 value;
    };

    /// Fails on an empty map, a negative time or times out of order.
    static AnimationCurve FromData(const Node& node);
    static AnimationCurve FromKeys(std::vector<Key> keys);

    /// Before the first key it holds the first value, after the last the last.
    Vec3 Sample(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
