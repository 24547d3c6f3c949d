#pragma once

#include "engine/base/Math.h"

namespace engine {

/// An axis-aligned rectangle of the interface, in canvas units with y up.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// Edges count as inside, so that neighbours that touch both take a point on the seam; the later one wins.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box Intersect(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Box&) const = default;
};

/// Carries a rectangle's own space into the canvas: a scale, then an offset. The interface does not rotate.
struct BoxTransform {
    Vec2 offset{0};
    Vec2 scale{1};

    Vec2 Apply(Vec2 point) const { return offset + point * scale; }
    Box Apply(const Box& box) const {
        const Vec2 a = Apply(box.min);
        const Vec2 b = Apply(box.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
    BoxTransform Then(const BoxTransform& inner) const { return {Apply(inner.offset), scale * inner.scale}; }
};

}  // namespace engine
