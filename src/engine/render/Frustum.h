#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

/// The six planes of a view, to leave out what cannot be seen.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only when the sphere lies wholly outside one plane.
    bool Sees(Vec3 centre, float radius) const;

private:
    /// Each as (normal, distance), pointing inwards.
    std::array<Vec4, 6> planes;
};

}  // namespace engine
