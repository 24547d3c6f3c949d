#pragma once

namespace engine {
class Object;
}

namespace TransformEx {

/// Local position zero, no rotation, scale one.
void Reset(engine::Object& object);
/// Destroys every child (they go at the end of the frame) and returns the same object.
engine::Object& Clear(engine::Object& object);

}  // namespace TransformEx
