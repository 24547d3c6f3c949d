/*
 * Stores local transforms and derives world ones only when they are read. The local setters mark
 * the object and all below it stale, and Refresh rebuilds the matrix and rotation at the next
 * read. The world setters convert their value into the parent's space and go through the local
 * ones. A scene root does not count as a parent, so at the top of a scene local and world values
 * are the same.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Object.h"

namespace engine {

namespace {

Vec3 SafeDivide(Vec3 value, Vec3 by) {
    Vec3 result{0};
    for (int axis = 0; axis < 3; ++axis) result[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
    return result;
}

}  // namespace

void Object::SetLocalPosition(Vec3 value) {
    localPosition = value;
    Invalidate();
}

void Object::SetLocalRotation(Quat value) {
    // Keeps the length at one, as the conversion to a matrix in Refresh expects a unit rotation.
    localRotation = glm::normalize(value);
    Invalidate();
}

void Object::SetLocalScale(Vec3 value) {
    localScale = value;
    Invalidate();
}

void Object::ResetLocal() {
    localPosition = Vec3{0};
    localRotation = kNoRotation;
    localScale = Vec3{1};
    Invalidate();
}

Vec3 Object::WorldScale() const {
    const Object* above = Parent();
    return above ? above->WorldScale() * localScale : localScale;
}

void Object::SetPosition(Vec3 value) {
    const Object* above = Parent();
    SetLocalPosition(above ? above->ToLocal(value) : value);
}

void Object::SetRotation(Quat value) {
    const Object* above = Parent();
    SetLocalRotation(above ? glm::inverse(above->Rotation()) * value : value);
}

void Object::SetForward(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3{0}) return;
    SetRotation(LookRotation(forward));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undone one level at a time, so that an axis of scale 0 gives 0 instead of a singular matrix.
    const Object* above = Parent();
    const Vec3 inParent = above ? above->ToLocal(worldPoint) : worldPoint;
    // Takes back the steps of Refresh in reverse order. Without rotation, at position 3 and scale
    // 2, the point 7 gives (7 - 3) / 2 = 2.
    return SafeDivide(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

void Object::Invalidate() {
    if (stale) return;  // then everything below is stale too
    // Set before the hooks and the descent, so a further change before the next read ends at the
    // check above and OnMoved is not repeated.
    stale = true;
    if (watchesMoves) {
        for (const auto& behaviour : behaviours) {
            if ((behaviour->hooks & Behaviour::kMoved) && !behaviour->ended) behaviour->OnMoved();
        }
    }
    for (Object* child : children) child->Invalidate();
}

void Object::Refresh() const {
    Mat4 local = glm::translate(Mat4{1}, localPosition) * glm::mat4_cast(localRotation);
    local = glm::scale(local, localScale);
    // Reading the parent refreshes it first, so a fresh object never has a stale parent. The early
    // return in Invalidate relies on this.
    if (const Object* above = Parent()) {
        worldMatrix = above->WorldMatrix() * local;
        worldRotation = above->Rotation() * localRotation;
    } else {
        worldMatrix = local;
        worldRotation = localRotation;
    }
    stale = false;
}

}  // namespace engine
