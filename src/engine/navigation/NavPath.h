#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class PathStatus {
    /// It reaches the goal.
    Complete,
    /// It ends at the walkable point nearest to a goal that cannot be reached.
    Partial,
    /// There is no walkable point near the start or the goal.
    Invalid
};

/// A walk over the mesh as the corners where it turns, from the start to its end.
struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;

    float Length() const;
    Vec3 End() const { return corners.empty() ? Vec3{0} : corners.back(); }
};

}  // namespace engine
