#pragma once

#include "engine/render/mesh/ModelView.h"

namespace engine {

/// Where a part of a shown model lies in the world: the object's matrix, then the part's pose about its pivot.
inline Mat4 PartMatrix(const ModelView& view, int part) {
    const Mat4& world = view.GetObject().WorldMatrix();
    const Mat4& pose = view.PartPoses()[std::size_t(part)];
    if (pose == Mat4{1}) return world;
    const Vec3 pivot = view.GetModel()->Parts()[std::size_t(part)].pivot;
    return world * glm::translate(Mat4{1}, pivot) * pose * glm::translate(Mat4{1}, -pivot);
}

}  // namespace engine
