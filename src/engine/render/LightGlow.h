#pragma once

#include "engine/Engine.h"

namespace engine {

/// The soft light round a lit lamp or a hearth: a round glow that faces the camera and adds its colour to what lies
/// behind it, drawn after everything else. Disable it when the lamp goes out.
class LightGlow : public Behaviour {
public:
    /// Across, in units.
    Vec2 size{2.6f, 2.4f};
    /// What the centre adds; the glow fades to nothing at its rim.
    Color colour{0.4f, 0.3f, 0.1f, 1};

    DESIGNER_FIELDS(size, colour)
};

}  // namespace engine
