/*
 * Holds the slot for the interface's query; an empty function means no answer yet.
 */
#include "characters/camera/CameraSeams.h"

#include "characters/input/Input2DListener.h"

namespace CameraSeams {

std::function<engine::Ref<Input2DListener>()>& FreeTouchLayer() {
    static engine::Static<std::function<engine::Ref<Input2DListener>()>> query;
    return *query;
}

}  // namespace CameraSeams
