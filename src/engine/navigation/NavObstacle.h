#pragma once

#include "engine/navigation/Footprint.h"

namespace engine {

/// A box that agents walk round: it carves the floors that it stands on, from a climb below its base to its top,
/// and agents keep their radius from it.
class NavObstacle : public Footprint {
public:
    FootprintShape Shape() const override;

    Vec3 size{1};

    DESIGNER_FIELDS(center, size)
};

}  // namespace engine
