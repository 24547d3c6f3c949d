#pragma once

#include <memory>
#include <string>

#include "engine/render/gl/FrameTargets.h"
#include "engine/render/gl/Texture.h"

namespace engine {

class ModelPass;
struct UiTexture;

/// Draws one model alone for a card of the interface: seen from the front, a little to its side and above, through a
/// narrow lens so that it reads as a toy, lit as the world is but with no baked shadow, on a clear background. The
/// picture is drawn at three times the texture's size and shrunk once, so that its edges stay smooth.
class ModelPortraits {
public:
    ModelPortraits();
    ModelPortraits(const ModelPortraits&) = delete;
    ~ModelPortraits();

    /// Draws `model` over all of `texture`, whose width and height are set, with the renderer's own model pass; false,
    /// with an error logged, when the model cannot be read or the driver refuses the size. Leaves its own framebuffer
    /// bound.
    bool Paint(ModelPass& pass, const std::string& model, UiTexture& texture);

private:
    FrameTargets targets;
    /// Stands in for both baked maps: nothing shadows a model on a card.
    Texture noShadow;
};

}  // namespace engine
