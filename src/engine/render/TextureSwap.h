#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/Picture.h"

namespace engine {

/// Prints another picture where the model on this object prints `from`: a room's sign, a poster that changes, a dirty
/// floor. Changing `to` at run time swaps it at once. A model with a swap is drawn apart from its unswapped copies.
class TextureSwap : public Behaviour {
public:
    /// The address the model's material names.
    std::string from;
    Asset<Picture> to;

    DESIGNER_FIELDS(from, to)
};

}  // namespace engine
