/*
 * Projects a world point and tests whether it lands within the unit square.
 */
#include "core/util/VisibilityHelper.h"

#include "engine/camera/Camera.h"

bool VisibilityHelper::IsVisible(engine::Vec3 position, const engine::Camera& camera) {
    const engine::Vec3 point = camera.WorldToViewport(position);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}
