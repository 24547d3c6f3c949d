#pragma once

#include <functional>

#include "engine/Engine.h"

class Input2DListener;

/// What the camera rig asks of the interface, which fills it in when its root exists. Until then there is no answer.
namespace CameraSeams {

/// The UI root's free-camera touch layer, or an empty handle while there is none.
std::function<engine::Ref<Input2DListener>()>& FreeTouchLayer();

}  // namespace CameraSeams
