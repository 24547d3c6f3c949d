/*
 * Pins the maths helpers at the inputs where a plain implementation goes astray: ties, NaN,
 * infinities, zero vectors, directions straight up or down, and empty ranges. Rotations are
 * checked by turning the axes and comparing the result, since that fixes the handedness and the
 * order of the turns. The last two tests cover enum declarations parsed from their text, and the
 * names and values looked up in them.
 */
#include <limits>

#include "support/Sandbox.h"

using namespace engine;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

TEST(Math, RoundsHalvesToTheEvenNeighbour) {
    const std::pair<float, float> cases[] = {{0.5f, 0},   {1.5f, 2},    {2.5f, 2},    {-0.5f, -0.0f}, {-1.5f, -2},
                                             {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {7, 7}};
    for (auto [value, expected] : cases) EXPECT_EQ(Round(value), expected) << value;
    EXPECT_EQ(Round(std::numeric_limits<float>::quiet_NaN()), 0);
}

// Out-of-range doubles must be clamped before the cast, which C++ otherwise leaves undefined.
// 2147483647.4 sits just past the largest int, so its ceiling saturates as well.
TEST(Math, ConversionsToIntSaturateAndNaNGivesZero) {
    struct Case {
        double value;
        int toInt, round, floor, ceil;
    };
    const Case cases[] = {
        {2.5, 2, 2, 2, 3},
        {3.5, 3, 4, 3, 4},
        {-2.5, -2, -2, -3, -2},
        {-0.2, 0, 0, -1, 0},
        {1e12, kMaxInt, kMaxInt, kMaxInt, kMaxInt},
        {-1e12, kMinInt, kMinInt, kMinInt, kMinInt},
        {kInfinity, kMaxInt, kMaxInt, kMaxInt, kMaxInt},
        {-kInfinity, kMinInt, kMinInt, kMinInt, kMinInt},
        {kNaN, 0, 0, 0, 0},
        {2147483647.4, kMaxInt, kMaxInt, kMaxInt, kMaxInt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToInt(c.value), c.toInt) << c.value;
        EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(Math, NormalisingZeroGivesZero) {
    // Dividing by a length of zero would give NaN; a NaN vector also comes back as zero.
    EXPECT_EQ(Normalized(Vec3{0}), Vec3{0});
    EXPECT_EQ(Normalized(Vec2{0}), Vec2{0});
    EXPECT_EQ(Normalized(Vec3{std::numeric_limits<float>::quiet_NaN()}), Vec3{0});
    EXPECT_FLOAT_EQ(glm::length(Normalized(Vec3{3, 0, 4})), 1);
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Math, SpaceIsLeftHandedAndEulerTurnsAboutZThenXThenY) {
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
    ExpectNear(FromEuler({0, 0, 90}) * kRight, kUp);
    // z first: right turns up, then x carries up towards forward, and y carries forward to the right.
    ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);

    // x stays within 90 degrees of level here (300 is -60), where one set of angles describes a
    // rotation. Angles come back counted from 0 to 360, so 350 must not return as -10.
    for (const Vec3& degrees : {Vec3{10, 20, 30}, Vec3{80, 200, 350}, Vec3{0, 270, 0}, Vec3{300, 45, 10}}) {
        const Vec3 back = ToEuler(FromEuler(degrees));
        ExpectNear(FromEuler(back) * kForward, FromEuler(degrees) * kForward);
        ExpectNear(FromEuler(back) * kUp, FromEuler(degrees) * kUp);
        ExpectNear(back, degrees);
    }
}

TEST(Math, LookRotationCarriesForwardOntoTheDirection) {
    // Up and down are parallel to the up axis, which then leaves the roll open; the forward
    // direction must still come out right.
    for (const Vec3& direction : {kRight, -kForward, Vec3{1, 1, 1}, kUp, -kUp}) {
        const Quat rotation = LookRotation(direction);
        ExpectNear(rotation * kForward, Normalized(direction));
    }
    ExpectNear(LookRotation(kRight) * kUp, kUp);
    EXPECT_EQ(LookRotation(Vec3{0}), kNoRotation);
}

TEST(Math, BlendsClampTheirParameter) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1), 2);
    EXPECT_EQ(InverseLerp(2, 4, 3), 0.5f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(InverseLerp(2, 2, 3), 0);
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3), 3);
    EXPECT_EQ(MoveTowards(0.0f, 1.0f, 3), 1);
    ExpectNear(MoveTowards(Vec3{0}, Vec3{0, 0, 10}, 4), Vec3{0, 0, 4});
}

TEST(Enum, ValuesCountOnFromTheLastGivenOne) {
    const auto members = ParseEnumDeclaration("A, B = 10, C,D=-2 , E");
    ASSERT_EQ(members.size(), 5u);
    const std::pair<std::string_view, int> expected[] = {{"A", 0}, {"B", 10}, {"C", 11}, {"D", -2}, {"E", -1}};
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].name, expected[i].first);
        EXPECT_EQ(members[i].value, expected[i].second);
    }
}

// Snow counts on from Rain and is 6; 3 falls in the gap and has no name.
NAMED_ENUM(Weather, Sun, Rain = 5, Snow);

TEST(Enum, NamesAndParsesDeclaredMembers) {
    EXPECT_EQ(EnumName(Weather::Snow), "Snow");
    EXPECT_EQ(EnumName(static_cast<Weather>(3)), "");
    EXPECT_EQ(ParseEnum<Weather>("Rain"), Weather::Rain);
    EXPECT_EQ(ParseEnum<Weather>("Hail"), std::nullopt);
}

}  // namespace
