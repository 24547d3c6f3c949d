#pragma once

#include <string>

#include "engine/assets/Fields.h"

/// A material that many surfaces draw with, read once as a data asset and shared for the whole run: a change to it
/// shows on every surface at once. The renderer reads its picture and offset.
struct SharedMaterial {
    /// The address of a picture under textures.
    std::string mainTexture;
    engine::Vec2 mainTextureOffset{0};

    DESIGNER_FIELDS(mainTexture, mainTextureOffset)
};
