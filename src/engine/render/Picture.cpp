/*
 * Turns an SVG file into a picture of RGBA pixels. The file is checked for an SVG tag, rasterised
 * at its natural size to learn its proportions, then rasterised again at the size wanted, which
 * keeps edges sharper than stretching pixels would. A file that fails the check or the first pass
 * throws a DataError.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/assets/Node.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr LoadSvg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!stream) return nullptr;
    // A width of 0 asks for the drawing's natural size.
    SurfacePtr loaded{width > 0 ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_LoadSVG_RW(stream)};
    // The SVG loaders leave the stream open, so it is closed here, whether or not loading worked.
    SDL_RWclose(stream);
    if (!loaded) return nullptr;
    return SurfacePtr{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
}

/// Looked for before the file reaches the rasteriser, which reports other files only by an error it keeps for good.
bool LooksLikeSvg(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return text.find("<svg") != std::string::npos;
}

}  // namespace

std::shared_ptr<Picture> Picture::FromFile(const std::filesystem::path& file) {
    if (!LooksLikeSvg(file)) throw DataError(fmt::format("{}: not an SVG picture", file.string()));
    SurfacePtr natural = LoadSvg(file, 0, 0);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
        throw DataError(fmt::format("{}: not a picture that can be drawn: {}", file.string(), SDL_GetError()));
    }
    // The smaller factor wins, so the longer side stays within kLargestSide and the proportions
    // hold.
    const float scale = std::min(float(kPixelsPerUnit), float(kLargestSide) / float(std::max(natural->w, natural->h)));
    // A thin drawing keeps at least one pixel: a height of 1 at a scale of 0.5 would otherwise
    // truncate to 0.
    const int width = std::max(1, int(float(natural->w) * scale));
    const int height = std::max(1, int(float(natural->h) * scale));
    SurfacePtr sized = LoadSvg(file, width, height);
    // If the second pass fails, the natural size still serves.
    if (!sized) sized = std::move(natural);

    auto picture = std::make_shared<Picture>();
    RgbaImage& image = picture->image;
    image = RgbaImage(sized->w, sized->h);
    SDL_LockSurface(sized.get());
    for (int row = 0; row < sized->h; ++row) {
        // Copied row by row, because a surface's pitch may be wider than its pixels.
        std::memcpy(&image.pixels[std::size_t(row) * sized->w * 4],
                    static_cast<const std::uint8_t*>(sized->pixels) + std::size_t(row) * sized->pitch,
                    std::size_t(sized->w) * 4);
    }
    SDL_UnlockSurface(sized.get());
    return picture;
}

}  // namespace engine
