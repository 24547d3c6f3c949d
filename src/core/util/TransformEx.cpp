/*
 * Puts an object's local transform back to rest, or empties it of children.
 */
#include "core/util/TransformEx.h"

#include "engine/scene/Object.h"

void TransformEx::Reset(engine::Object& object) { object.ResetLocal(); }

engine::Object& TransformEx::Clear(engine::Object& object) {
    for (engine::Object* child : object.Children()) child->Destroy();
    return object;
}
