#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels for the interface, kept in memory so that everything but the upload works without a GL context. The
/// renderer uploads a texture again after `revision` has changed.
struct UiTexture {
    int width = 0;
    int height = 0;
    /// RGBA, 8 bits each, rows from the top, straight alpha.
    std::vector<std::uint8_t> pixels;
    std::uint32_t revision = 1;
    /// Off for textures that change often, whose mipmaps would be made again at each change.
    bool mipmaps = true;
    /// The renderer's own; 0 until the first upload.
    mutable std::uint32_t glName = 0;
    mutable std::uint32_t uploaded = 0;
};

}  // namespace engine
