#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace engine {

/// An SVG of assets/textures, rasterised once when first used and shared for the whole run. SVG text, `<use>` and clip
/// paths are not drawn: write hex colours and userSpaceOnUse gradients.
class Picture {
public:
    static constexpr std::string_view kFolder = "textures";
    /// Pixels for each unit of the SVG's own size, so that a picture stays sharp when it covers a large surface.
    static constexpr int kPixelsPerUnit = 4;
    /// The longest side rasterised, whatever the SVG asks for.
    static constexpr int kLargestSide = 1024;

    /// Throws a DataError for a file that is no picture.
    static std::shared_ptr<Picture> FromFile(const std::filesystem::path& file);

    const RgbaImage& Image() const { return image; }

private:
    RgbaImage image;
};

}  // namespace engine
