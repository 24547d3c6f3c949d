/*
 * Gives the room's floor rectangle, its min never above its max, whatever the size's sign.
 */
#include "engine/render/RoomLights.h"

namespace engine {

Vec4 RoomLights::Area() const {
    const Vec3 centre = Position();
    const Vec2 half = glm::abs(size) * 0.5f;
    return {centre.x - half.x, centre.z - half.y, centre.x + half.x, centre.z + half.y};
}

}  // namespace engine
