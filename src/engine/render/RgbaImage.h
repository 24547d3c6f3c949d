#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Pixels in memory: RGBA, 8 bits a channel, rows from the top, straight alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height * 4, 0) {}

    /// 0..1 a channel; transparent black outside the image.
    Color At(int x, int y) const;
    /// Logs an error and returns false when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
