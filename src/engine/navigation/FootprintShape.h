#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// An authored footprint in world space: a floor rectangle that agents may walk on, or the plan of an obstacle that
/// carves it. Boxes turn about y only, so four corners in the ground plane describe them.
struct FootprintShape {
    enum class Kind : std::uint8_t { Floor, Obstacle };

    Kind kind = Kind::Floor;
    /// x and z of the corners, in order round the rectangle.
    std::array<Vec2, 4> corners{};
    /// A floor has one height; an obstacle spans yMin to yMax.
    float yMin = 0;
    float yMax = 0;

    Vec2 Min() const;
    Vec2 Max() const;
    /// Equal shapes hash alike, so that a tile whose footprints did not change is not rebuilt.
    std::uint64_t Hash() const;
};

}  // namespace engine
