/*
 * Bakes the world's triangles into a height field, and that into blurred four-channel pixels. Bake
 * clears a rectangle of heights, has Raster refill it, cuts the heights into slices, blurs them
 * and writes the pixels. Raw heights are kept between bakes, so a patch can be blurred together
 * with its unchanged surroundings. Around gives the rectangle to bake again when something in a
 * box of the world changes.
 */
#include "engine/render/HeightMap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// 768 texels over 64 units make 12 texels a unit.
constexpr float kTexelsPerUnit = HeightMap::kSide / HeightMap::kCover;
/// Where each slice begins, and how soon it reaches full strength: the lowest edge is 0.2 high, the others 0.4.
constexpr std::array<float, 4> kSliceStart = {0.12f, 1.5f, 2.55f, 3.65f};
constexpr std::array<float, 4> kSliceSharpness = {5.0f, 2.5f, 2.5f, 2.5f};
/// The blur runs twice in each direction.
constexpr int kBlurPasses = 2;
/// The tallest fixed thing whose shadow a patch bake must still reach.
constexpr float kTallestCaster = 4.5f;

// Twice the signed area of the triangle a, b, p; its sign tells on which side of the line from a
// to b the point lies.
float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The upper ends are held to at least the lower ones, so a rectangle wholly off the map becomes
// empty, never negative in size.
HeightMap::Rect Clamped(HeightMap::Rect rect) {
    rect.x0 = std::clamp(rect.x0, 0, HeightMap::kSide);
    rect.x1 = std::clamp(rect.x1, rect.x0, HeightMap::kSide);
    rect.y0 = std::clamp(rect.y0, 0, HeightMap::kSide);
    rect.y1 = std::clamp(rect.y1, rect.y0, HeightMap::kSide);
    return rect;
}

HeightMap::Rect Widened(HeightMap::Rect rect, int by) {
    return Clamped({rect.x0 - by, rect.y0 - by, rect.x1 + by, rect.y1 + by});
}

}  // namespace

HeightMap::HeightMap(const Settings& settings, Vec2 corner)
    : settings(settings),
      corner(corner),
      heights(std::size_t(kSide) * kSide, 0.0f),
      pixels(std::size_t(kSide) * kSide * 4, 0) {}

// The slant's size is used on both sides, whatever its sign, so the result may be larger than
// needed but does not miss a shadow from up to the tallest caster. With a slant of 0.5 in x, the
// reach is 2.25 units, or 27 texels. The extra 1 is there because the upper ends are exclusive.
HeightMap::Rect HeightMap::Around(Vec3 min, Vec3 max) const {
    const Vec2 reach = glm::abs(settings.slant) * kTallestCaster;
    const Vec2 low = (Vec2{min.x, min.z} - reach - corner) * kTexelsPerUnit;
    const Vec2 high = (Vec2{max.x, max.z} + reach - corner) * kTexelsPerUnit;
    return Clamped({FloorToInt(low.x), FloorToInt(low.y), CeilToInt(high.x) + 1, CeilToInt(high.y) + 1});
}

void HeightMap::Raster(const Vec3& a, const Vec3& b, const Vec3& c, const Rect& rect) {
    // Each corner is carried along the slant down to the floor, and keeps its height.
    auto onMap = [this](const Vec3& p) {
        return Vec3{(Vec2{p.x, p.z} - settings.slant * p.y - corner) * kTexelsPerUnit, p.y};
    };
    // From here on x and y are texel coordinates and z is the height in world units.
    const Vec3 q[3] = {onMap(a), onMap(b), onMap(c)};
    const float area = Edge(q[0], q[1], q[2]);
    // A triangle seen edge-on covers no texels, and its area could not be divided by below.
    if (std::abs(area) < 1e-6f) return;
    const int x0 = std::max(rect.x0, FloorToInt(std::min({q[0].x, q[1].x, q[2].x})));
    const int x1 = std::min(rect.x1 - 1, CeilToInt(std::max({q[0].x, q[1].x, q[2].x})));
    const int y0 = std::max(rect.y0, FloorToInt(std::min({q[0].y, q[1].y, q[2].y})));
    const int y1 = std::min(rect.y1 - 1, CeilToInt(std::max({q[0].y, q[1].y, q[2].y})));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // Dividing by the signed area makes all three weights positive inside the triangle
            // whichever way it winds, so both faces count.
            const float wa = Edge(q[1], q[2], p) / area, wb = Edge(q[2], q[0], p) / area, wc = 1 - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const float height = wa * q[0].z + wb * q[1].z + wc * q[2].z;
            // Tested for each texel, so a triangle that crosses the limit still leaves its lower
            // portion.
            if (height >= settings.highest) continue;
            float& kept = heights[std::size_t(y) * kSide + x];
            // Keeping the greatest height makes the order of the triangles irrelevant.
            kept = std::max(kept, height);
        }
    }
}

// Averages along rows, then along columns, which equals a square box blur at far less cost. Past
// the window's edge the outermost texel is repeated, so the weights still add up to 1.
void HeightMap::Blur(std::vector<Vec4>& window, int width, int height) const {
    const int radius = settings.blurRadius;
    const float share = 1.0f / float(2 * radius + 1);
    std::vector<Vec4> line;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < height; ++y) {
            // Works from a copy of the row, since the window is overwritten while neighbours still
            // need the old values.
            line.assign(window.begin() + std::ptrdiff_t(y) * width, window.begin() + std::ptrdiff_t(y + 1) * width);
            for (int x = 0; x < width; ++x) {
                Vec4 sum{0};
                for (int k = -radius; k <= radius; ++k) sum += line[std::size_t(std::clamp(x + k, 0, width - 1))];
                window[std::size_t(y) * width + x] = sum * share;
            }
        }
        for (int x = 0; x < width; ++x) {
            line.resize(std::size_t(height));
            for (int y = 0; y < height; ++y) line[std::size_t(y)] = window[std::size_t(y) * width + x];
            for (int y = 0; y < height; ++y) {
                Vec4 sum{0};
                for (int k = -radius; k <= radius; ++k) sum += line[std::size_t(std::clamp(y + k, 0, height - 1))];
                window[std::size_t(y) * width + x] = sum * share;
            }
        }
    }
}

// The triangles must include everything that casts onto the rectangle, not just what changed,
// because its old heights are wiped first. Heights outside it stay as they were.
HeightMap::Rect HeightMap::Bake(std::span<const Vec3> triangles, Rect rect) {
    rect = Clamped(rect);
    for (int y = rect.y0; y < rect.y1; ++y) {
        std::fill_n(heights.begin() + std::ptrdiff_t(y) * kSide + rect.x0, rect.x1 - rect.x0, 0.0f);
    }
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        Raster(triangles[i], triangles[i + 1], triangles[i + 2], rect);

    // The blur reaches this far, so the texels that change lie that far around the rectangle, and they need heights
    // from twice as far.
    const int reach = settings.blurRadius * kBlurPasses;
    // With a blur radius of 3 the reach is 6: pixels are rewritten 6 texels around the rectangle
    // and heights read 12 around. The repeated edge texels in Blur then spoil only the margin that
    // is thrown away.
    const Rect changed = Widened(rect, reach);
    const Rect window = Widened(rect, 2 * reach);
    const int width = window.x1 - window.x0, height = window.y1 - window.y0;
    std::vector<Vec4> slices(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float h = heights[std::size_t(y + window.y0) * kSide + x + window.x0];
            Vec4& out = slices[std::size_t(y) * width + x];
            // A height of 1.7 gives 1, 0.5, 0 and 0: well past the first slice, halfway up the
            // second, below the others.
            for (int k = 0; k < 4; ++k)
                out[k] = Clamp01((h - kSliceStart[std::size_t(k)]) * kSliceSharpness[std::size_t(k)]);
        }
    }
    // The slices are blurred, not the heights, so a tall thing's rim fades in strength instead of
    // passing for something lower.
    Blur(slices, width, height);
    for (int y = changed.y0; y < changed.y1; ++y) {
        for (int x = changed.x0; x < changed.x1; ++x) {
            const Vec4& value = slices[std::size_t(y - window.y0) * width + (x - window.x0)];
            std::uint8_t* out = &pixels[(std::size_t(y) * kSide + x) * 4];
            for (int k = 0; k < 4; ++k) out[k] = std::uint8_t(RoundToInt(Clamp01(value[k]) * 255));
        }
    }
    return changed;
}

// Texels off the map read as nothing overhead.
Vec4 HeightMap::Slices(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return Vec4{0};
    const std::uint8_t* at = &pixels[(std::size_t(y) * kSide + x) * 4];
    return Vec4{at[0], at[1], at[2], at[3]} / 255.0f;
}

}  // namespace engine
