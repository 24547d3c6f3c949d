/*
 * Registers an authored box with the navigation world while it is enabled, and turns the box into
 * world-space plan corners for derived classes.
 */
#include "engine/navigation/Footprint.h"

#include "engine/navigation/NavigationWorld.h"

namespace engine {

void Footprint::OnEnable() { Service<NavigationWorld>().AddFootprint(*this); }

void Footprint::OnDisable() { Service<NavigationWorld>().RemoveFootprint(*this); }

FootprintShape Footprint::Plan(FootprintShape::Kind kind, Vec2 size, float y) const {
    const Object& object = GetObject();
    const Vec2 half = size * 0.5f;
    // Listed in order round the rectangle, as FootprintShape::corners requires; the y of each
    // offset is a z distance.
    const Vec2 offsets[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    FootprintShape shape;
    shape.kind = kind;
    for (int i = 0; i < 4; ++i) {
        const Vec3 world = object.ToWorld(Vec3{center.x + offsets[i].x, y, center.z + offsets[i].y});
        shape.corners[i] = Vec2{world.x, world.z};
    }
    shape.yMin = shape.yMax = object.ToWorld(Vec3{center.x, y, center.z}).y;
    return shape;
}

}  // namespace engine
