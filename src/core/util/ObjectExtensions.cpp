#include "core/util/ObjectExtensions.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

void ObjectExtensions::DestroyAfter(engine::Object& object, float seconds) {
    // The call is bound to the object, so it dies with it.
    engine::Tweens::After(object, seconds, [&object] { object.Destroy(); });
}
