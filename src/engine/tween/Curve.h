#pragma once

#include <vector>

namespace engine {

class Node;

/// A designer-drawn ease or value over time: keys of time and value, joined by cubic pieces that leave and enter each
/// key with its tangents. In data, a list of keys, each `[time, value]`, `[time, value, tangent]` or
/// `[time, value, in, out]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// An empty curve is the straight line from (0, 0) to (1, 1).
    Curve() = default;
    /// The keys must be in order of strictly growing time.
    explicit Curve(std::vector<Key> keys);
    static Curve FromData(const Node& node);

    /// Before the first key and after the last, their values.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
