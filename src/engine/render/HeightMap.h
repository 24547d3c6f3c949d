#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One baked map of the fixed world, on the CPU: the greatest height over each texel, seen along a slant (the sun's
/// rays for the shadow, straight down for contact), turned into four soft height slices and blurred. The slices mean
/// "something here is higher than 0.12, 1.5, 2.55, 3.65".
class HeightMap {
public:
    static constexpr int kSide = 768;
    /// Units of the world across the map, in x and in z.
    static constexpr float kCover = 64;

    struct Settings {
        /// How far a point at height 1 lands from its foot, in x and z.
        Vec2 slant{0};
        int blurRadius = 1;
        /// Heights above this are left out, so that tree crowns cast no contact darkness.
        float highest = 1e9f;
    };
    /// Texels as [x0, x1) x [y0, y1); x runs with world x, y with world z.
    struct Rect {
        int x0 = 0, y0 = 0, x1 = kSide, y1 = kSide;
    };

    HeightMap(const Settings& settings, Vec2 corner);

    /// Bakes the texels of `rect` again from the world's triangles (three corners each), and returns the texels that
    /// changed, which the blur makes a little larger. A default Rect is the whole map.
    Rect Bake(std::span<const Vec3> triangles, Rect rect);
    /// The texels over a box of the world, widened by how far its shadow can fall.
    Rect Around(Vec3 min, Vec3 max) const;

    /// RGBA, a slice a channel, rows along z.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    Vec4 Slices(int x, int y) const;

private:
    void Raster(const Vec3& a, const Vec3& b, const Vec3& c, const Rect& rect);
    void Blur(std::vector<Vec4>& window, int width, int height) const;

    Settings settings;
    Vec2 corner;
    std::vector<float> heights;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
