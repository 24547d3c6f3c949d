#pragma once

#include "engine/render/mesh/ModelView.h"

namespace engine {

/// Where a view's vertices lie in the world: the object's matrix, with the part shown moved so that its pivot sits at
/// the object's origin.
inline Mat4 ShownMatrix(const ModelView& view) {
    const Mat4& world = view.GetObject().WorldMatrix();
    const Vec3 origin = view.Origin();
    return origin == Vec3{0} ? world : world * glm::translate(Mat4{1}, -origin);
}

/// The part a view shows; -1 for the whole model.
inline int ShownPart(const ModelView& view) {
    return view.PartName().empty() ? -1 : view.GetModel()->FindPart(view.PartName());
}

}  // namespace engine
