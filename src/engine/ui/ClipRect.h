#pragma once

#include "engine/Engine.h"

namespace engine {

/// Cuts what its object and everything below it draw to its rectangle, and keeps the pointer from hitting what lies
/// outside it. Clips nest.
class ClipRect : public Behaviour {
    DESIGNER_FIELDS()
};

}  // namespace engine
