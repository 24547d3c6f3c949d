/*
 * Reads single pixels of an image in memory as colours, and writes the whole image as PNG through
 * SDL_image.
 */
#include "engine/render/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/Log.h"

namespace engine {

Color RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows follow each other without padding: 10 pixels wide, pixel (3, 2) starts at byte (2 * 10
    // + 3) * 4 = 92.
    const std::uint8_t* pixel = &pixels[(std::size_t(y) * width + x) * 4];
    constexpr float kScale = 1.0f / 255;
    return {float(pixel[0]) * kScale, float(pixel[1]) * kScale, float(pixel[2]) * kScale, float(pixel[3]) * kScale};
}

bool RgbaImage::SavePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0) {
        Log::Error(fmt::format("cannot write the empty picture {}", file.string()));
        return false;
    }
    // SDL only reads the pixels here, although its signature asks for a mutable pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!written) Log::Error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    // The surface only borrows the pixels, so freeing it leaves the vector alone; SDL accepts null
    // here.
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine
