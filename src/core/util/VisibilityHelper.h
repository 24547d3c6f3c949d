#pragma once

#include "engine/base/Math.h"

namespace engine {
class Camera;
}

namespace VisibilityHelper {

/// Whether the point projects into the camera's viewport, edges included. Depth is not tested, so a point behind the
/// camera may count.
bool IsVisible(engine::Vec3 position, const engine::Camera& camera);

}  // namespace VisibilityHelper
