/*
 * Plans a flat floor directly from the size and centre height.
 */
#include "engine/navigation/WalkableArea.h"

namespace engine {

FootprintShape WalkableArea::Shape() const { return Plan(FootprintShape::Kind::Floor, size, center.y); }

}  // namespace engine
