#pragma once

#include "engine/navigation/Footprint.h"

namespace engine {

/// A rectangle of floor, `size` wide along x and deep along z, at the height of `center`.
class WalkableArea : public Footprint {
public:
    FootprintShape Shape() const override;

    Vec2 size{1};

    DESIGNER_FIELDS(center, size)
};

}  // namespace engine
