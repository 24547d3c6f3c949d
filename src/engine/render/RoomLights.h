#pragma once

#include "engine/Engine.h"

namespace engine {

/// A room whose lights can go out: with `lit` off, everything in its rectangle below the wall tops turns to night
/// blue (people only partly, so that a sleeper still looks alive).
class RoomLights : public Behaviour {
public:
    /// Across x and z, centred on the object; turning the object does not turn the rectangle.
    Vec2 size{8, 9.2f};
    bool lit = true;

    /// The rectangle on the floor, as (min x, min z, max x, max z).
    Vec4 Area() const;

    DESIGNER_FIELDS(size, lit)
};

}  // namespace engine
