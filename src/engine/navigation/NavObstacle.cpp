/*
 * Builds an obstacle's footprint from its box: Plan lays out the ground outline, then the centres
 * of the bottom and top faces go to world space, sorted because a flipped transform can swap them.
 */
#include "engine/navigation/NavObstacle.h"

#include <algorithm>

namespace engine {

FootprintShape NavObstacle::Shape() const {
    FootprintShape shape = Plan(FootprintShape::Kind::Obstacle, Vec2{size.x, size.z}, center.y);
    const float bottom = GetObject().ToWorld(center - Vec3{0, size.y * 0.5f, 0}).y;
    const float top = GetObject().ToWorld(center + Vec3{0, size.y * 0.5f, 0}).y;
    shape.yMin = std::min(bottom, top);
    shape.yMax = std::max(bottom, top);
    return shape;
}

}  // namespace engine
