#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // Clip space keeps -w <= x, y, z <= w, so each plane is the last row plus or minus another.
    for (std::size_t axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[int(axis)];
        planes[axis * 2 + 1] = rows[3] - rows[int(axis)];
    }
    for (Vec4& plane : planes) {
        const float length = glm::length(Vec3{plane});
        if (length > 0) plane /= length;
    }
}

bool Frustum::Sees(Vec3 centre, float radius) const {
    for (const Vec4& plane : planes) {
        if (glm::dot(Vec3{plane}, centre) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace engine
