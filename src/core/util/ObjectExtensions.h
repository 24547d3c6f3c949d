#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Object;
}

namespace ObjectExtensions {

/// Destroys the object after `seconds` of game time; nothing happens when it is gone by then.
void DestroyAfter(engine::Object& object, float seconds);

/// Whether a handle that was once set lost its target; a handle never set is not destroyed, merely empty.
template <class T>
bool IsDestroyed(const engine::Ref<T>& reference) {
    return !reference && reference.GetLifeline() != engine::Lifeline{};
}

}  // namespace ObjectExtensions
