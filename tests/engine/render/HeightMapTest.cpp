#include <gtest/gtest.h>

#include "engine/render/HeightMap.h"

namespace engine {
namespace {

constexpr float kTexel = HeightMap::kCover / HeightMap::kSide;

/// A flat square lid `height` high over [x0, x1] x [z0, z1], as two triangles.
void AddLid(std::vector<Vec3>& triangles, float x0, float z0, float x1, float z1, float height) {
    const Vec3 a{x0, height, z0}, b{x1, height, z0}, c{x1, height, z1}, d{x0, height, z1};
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

/// The texel over a point of the floor of a map whose corner is at the origin.
Vec4 At(const HeightMap& map, float x, float z) { return map.Slices(int(x / kTexel), int(z / kTexel)); }

TEST(HeightMap, SlicesTheHeightOfWhatStandsOverEachTexel) {
    HeightMap contact({.slant = Vec2{0}, .blurRadius = 1}, Vec2{0});
    std::vector<Vec3> triangles;
    AddLid(triangles, 10, 10, 14, 14, 1.2f);  // a bed: over the first slice only
    AddLid(triangles, 20, 10, 24, 14, 3.0f);  // a wall: three slices
    contact.Bake(triangles, {});

    EXPECT_EQ(At(contact, 12, 12), Vec4(1, 0, 0, 0));
    EXPECT_EQ(At(contact, 22, 12), Vec4(1, 1, 1, 0));
    EXPECT_EQ(At(contact, 17, 12), Vec4(0));
    // The blur softens the edge over a few texels.
    const float edge = At(contact, 14 + kTexel * 0.5f, 12).x;
    EXPECT_GT(edge, 0.1f);
    EXPECT_LT(edge, 0.9f);
}

TEST(HeightMap, CastsAlongTheSunAndLeavesOutWhatStandsTooHigh) {
    // A sun low in -x: something 2 high darkens the floor 2 units towards +x.
    HeightMap shadow({.slant = Vec2{-1, 0}, .blurRadius = 1, .highest = 2.5f}, Vec2{0});
    std::vector<Vec3> triangles;
    AddLid(triangles, 10, 10, 12, 12, 2.0f);
    AddLid(triangles, 30, 10, 32, 12, 3.0f);  // a tree crown
    shadow.Bake(triangles, {});
    EXPECT_GT(At(shadow, 13, 11).y, 0.9f);
    EXPECT_LT(At(shadow, 11, 11).y, 0.1f);
    EXPECT_EQ(At(shadow, 34, 11), Vec4(0));
}

TEST(HeightMap, RebakesAPatchAndLeavesTheRestAlone) {
    HeightMap contact({.slant = Vec2{0}, .blurRadius = 4}, Vec2{0});
    std::vector<Vec3> triangles;
    AddLid(triangles, 10, 10, 12, 12, 1.0f);
    AddLid(triangles, 40, 40, 42, 42, 1.0f);
    contact.Bake(triangles, {});
    const std::vector<std::uint8_t> before = contact.Pixels();

    // The first lid is taken away, but only the patch round the second is baked: nothing changes.
    std::vector<Vec3> fewer;
    AddLid(fewer, 40, 40, 42, 42, 1.0f);
    contact.Bake(fewer, contact.Around({39, 0, 39}, {43, 1, 43}));
    EXPECT_EQ(contact.Pixels(), before);

    // Baking its own patch clears it, with the blurred rim round it.
    const HeightMap::Rect changed = contact.Bake(fewer, contact.Around({10, 0, 10}, {12, 1, 12}));
    EXPECT_EQ(At(contact, 11, 11), Vec4(0));
    EXPECT_EQ(At(contact, 12 + 4 * kTexel, 11), Vec4(0));
    EXPECT_EQ(At(contact, 41, 41).x, 1);
    EXPECT_LT(changed.x1, int(40 / kTexel));
}

}  // namespace
}  // namespace engine
