/*
 * Checks the geometry beneath the colliders without any world: overlap, bounds, push-out and ray
 * casts on plain Shape values. Box() takes a centre, half sizes and a horizontal direction, and
 * Round() a centre, a radius and half the length of a shaft, which makes a ball when left out. The
 * larger tests run tables of cases whose name is printed on failure.
 */
#include <gmock/gmock.h>

#include "engine/physics/Shape.h"

using namespace engine;

namespace {

/// A box turned 45 degrees about the vertical.
const Vec2 kDiagonal = Normalized(Vec2{1, 1});

TEST(Shape, OverlapsFollowTheVolumesNotTheirBoxes) {
    struct Case {
        const char* what;
        Shape a;
        Shape b;
        bool overlap;
    };
    // Half sizes of 1 make this box 2 wide, so an equal box beside it touches up to a distance of
    // 2: 1.9 overlaps and 2.1 does not.
    const Shape unitBox = Shape::Box(Vec3{0}, Vec3{1}, {1, 0});
    const Shape turnedBox = Shape::Box(Vec3{0}, Vec3{1}, kDiagonal);
    // Radius and half shaft together reach 1.5 up and down, so two of these stacked overlap at 2.9
    // and are apart at 3.1.
    const Shape capsule = Shape::Round({0, 0, 0}, 0.5f, 1);
    // Several cases lie where a rougher test would go wrong. The turned box reaches 1.41 along x,
    // past the other box's side at 1.35. The ball at (1.6, 1.6) is 0.85 from the corner, more than
    // its radius of 0.5, though its bounds overlap the box.
    const Case cases[] = {
        {"boxes side by side", unitBox, Shape::Box({1.9f, 0, 0}, Vec3{1}, {1, 0}), true},
        {"boxes apart", unitBox, Shape::Box({2.1f, 0, 0}, Vec3{1}, {1, 0}), false},
        {"boxes one above the other", unitBox, Shape::Box({0, 2.1f, 0}, Vec3{1}, {1, 0}), false},
        {"a turned box's corner reaches out", turnedBox, Shape::Box({1.85f, 0, 0}, Vec3{0.5f}, {1, 0}), true},
        {"but not into its bounding box's corner", turnedBox, Shape::Round({1.3f, 0, 1.3f}, 0.1f), false},
        {"a ball near a box's corner", unitBox, Shape::Round({1.6f, 0, 1.6f}, 0.5f), false},
        {"a ball on a box's face", unitBox, Shape::Round({1.4f, 0, 0}, 0.5f), true},
        {"a ball inside a box", unitBox, Shape::Round({0.2f, 0, 0}, 0.1f), true},
        {"a capsule's cap over a box", unitBox, Shape::Round({0, 2.6f, 0}, 0.5f, 1), false},
        {"a capsule's shaft beside a box", unitBox, Shape::Round({1.4f, 2, 0}, 0.5f, 1), true},
        {"capsules stacked", capsule, Shape::Round({0, 2.9f, 0}, 0.5f, 1), true},
        {"capsules stacked apart", capsule, Shape::Round({0, 3.1f, 0}, 0.5f, 1), false},
        {"capsules caps off to the side", capsule, Shape::Round({0.9f, 2.5f, 0}, 0.5f, 1), false},
        {"an empty shape", unitBox, Shape{}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Overlap(test.a, test.b), test.overlap) << test.what;
        EXPECT_EQ(Overlap(test.b, test.a), test.overlap) << test.what << ", the other way";
        // Shapes that overlap must have bounds that intersect, or a search that compares bounds
        // first would lose the pair.
        if (test.overlap) EXPECT_TRUE(test.a.GetBounds().Intersects(test.b.GetBounds())) << test.what;
    }
}

TEST(Shape, BoundsOfATurnedBoxHoldItsCorners) {
    const Bounds bounds = Shape::Box({1, 2, 3}, {1, 0.5f, 1}, kDiagonal).GetBounds();
    // Turned by 45 degrees, the corners lie along x and z at the half diagonal, about 1.41 from
    // the centre. Height is not affected by the turn.
    EXPECT_NEAR(bounds.max.x, 1 + std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(bounds.min.z, 3 - std::sqrt(2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(bounds.max.y, 2.5f);
}

TEST(Shape, PushOutLeavesByTheNearestWay) {
    const Shape wall = Shape::Box({0, 1, 0}, {5, 1, 0.25f}, {1, 0});
    // The wall's face is at z = 0.25 and the circle reaches back to 0.4 - 0.3 = 0.1, so it must
    // move 0.15.
    const auto beside = PushOut(wall, {0, 0.4f}, 0.3f, 0, 2);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->normal, Vec2(0, 1));
    EXPECT_NEAR(beside->depth, 0.15f, 1e-6f);

    // The centre is 0.1 from the end and 0.15 from the nearer face. With the radius added, leaving
    // by the end takes 0.4 and by the face 0.45.
    const auto inside = PushOut(wall, {4.9f, -0.1f}, 0.3f, 0, 2);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->normal, Vec2(1, 0)) << "out through the end, which is nearer than the faces";
    EXPECT_NEAR(inside->depth, 0.4f, 1e-5f);

    EXPECT_FALSE(PushOut(wall, {0, 0.6f}, 0.3f, 0, 2));
    EXPECT_FALSE(PushOut(wall, {0, 0}, 0.3f, 2, 4)) << "standing on top of it";

    // For two circles the depth is the sum of the radii less the distance: 1 + 0.25 - 0.5 = 0.75.
    const auto ball = PushOut(Shape::Round({0, 0, 0}, 1), {0.5f, 0}, 0.25f, -1, 1);
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->normal, Vec2(1, 0));
    EXPECT_NEAR(ball->depth, 0.75f, 1e-6f);
}

TEST(Shape, RaysHitTheNearSideOfEachKind) {
    struct Case {
        const char* what;
        Shape shape;
        Vec3 origin;
        Vec3 direction;
        std::optional<float> distance;
        Vec3 normal;
    };
    // The ray at the turned box meets the edge between two faces, and the normal of one of them is
    // expected. The capsule's top is at 1 + 0.5 + 0.5 = 2, so a ray from 5 travels 3. From inside
    // a shape the distance is 0 and the normal points back along the ray.
    const Case cases[] = {
        {"a box from above", Shape::Box({0, 0, 0}, Vec3{1}, kDiagonal), {0, 5, 0}, {0, -1, 0}, 4.0f, {0, 1, 0}},
        {"a turned box from the side",
         Shape::Box({0, 0, 0}, Vec3{1}, kDiagonal),
         {-5, 0, 0},
         {1, 0, 0},
         5 - std::sqrt(2.0f),
         {-kDiagonal.x, 0, -kDiagonal.y}},
        {"a box missed", Shape::Box({0, 0, 0}, Vec3{1}, {1, 0}), {-5, 1.5f, 0}, {1, 0, 0}, std::nullopt, {}},
        {"a box out of reach", Shape::Box({0, 0, 0}, Vec3{1}, {1, 0}), {-50, 0, 0}, {1, 0, 0}, std::nullopt, {}},
        {"a capsule's shaft", Shape::Round({0, 1, 0}, 0.5f, 0.5f), {0, 1.2f, -5}, {0, 0, 1}, 4.5f, {0, 0, -1}},
        {"a capsule's cap", Shape::Round({0, 1, 0}, 0.5f, 0.5f), {0, 5, 0}, {0, -1, 0}, 3.0f, {0, 1, 0}},
        {"a ball from inside", Shape::Round({0, 0, 0}, 1), {0, 0.5f, 0}, {0, 1, 0}, 0.0f, {0, -1, 0}},
    };
    for (const Case& test : cases) {
        const auto hit = RayCast(test.shape, test.origin, test.direction, 10);
        // This has to be an ASSERT: the checks below read both optionals, so they must agree on
        // whether there is a hit.
        ASSERT_EQ(hit.has_value(), test.distance.has_value()) << test.what;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *test.distance, 1e-4f) << test.what;
        EXPECT_NEAR(glm::length(hit->normal - test.normal), 0, 1e-4f) << test.what;
    }
}

}  // namespace
