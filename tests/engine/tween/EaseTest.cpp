/*
 * Checks the easing functions against known points, and keyed curves against values worked out by
 * hand, including how both are read from designers' data. Inputs outside the range, curves without
 * keys and malformed key lists are covered as well.
 */
#include "engine/assets/Fields.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : EnumValues<Ease>()) {
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << EnumName(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << EnumName(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 2), 1) << EnumName(ease) << " clamps its input";
    }
    // Linear plus ten families of In, Out and InOut make 31. A new ease changes this count, as a
    // reminder to give it a point in the table below.
    EXPECT_EQ(EnumValues<Ease>().size(), 31u);
}

TEST(Ease, PointsInBetween) {
    struct Point {
        Ease ease;
        float t;
        float expected;
    };
    // The rows can be checked against each other. Out at 0.5 is 1 minus In at 0.5, and InOut at
    // 0.25 is half of In at 0.5: InQuad gives 0.25, so InOutQuad gives 0.125. Back and Elastic
    // leave the range from 0 to 1 on purpose.
    const Point points[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Point& point : points) {
        EXPECT_NEAR(Evaluate(point.ease, point.t), point.expected, 1e-5f) << EnumName(point.ease) << " at " << point.t;
    }
}

TEST(Curve, PassesThroughItsKeysAndFollowsItsTangents) {
    // A key is time, value, incoming tangent and outgoing tangent. Slopes of 1 at both ends make a
    // straight line.
    const Curve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_NEAR(straight.Evaluate(0.3f), 0.3f, 1e-6f);
    const Curve flat({{0, 0}, {1, 1}});
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents the curve is 3t² - 2t³, so at 0.25 it is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f) << "flat tangents ease in and out";
    const Curve hump({{0, 0}, {0.5f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 1);
    // Before the first key and after the last one the curve holds that key's value.
    EXPECT_FLOAT_EQ(hump.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(hump.Evaluate(2), 0);
    // A curve without keys returns its input.
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.4f), 0.4f);
}

/// How designers write a fade.
struct FadeSettings {
    Ease ease = Ease::OutQuad;
    Curve curve;

    DESIGNER_FIELDS(ease, curve)
};

TEST(Curve, ReadsFromDataAndRejectsKeysOutOfOrder) {
    FadeSettings settings;
    ReadFields(settings, Node::Parse("{ease: OutBack, curve: [[0, 1], [1, 0]]}"));
    EXPECT_EQ(settings.ease, Ease::OutBack);
    // The curve from the data falls to 0 at its end, whereas the empty default would give 1, so
    // this shows that the field was really read.
    EXPECT_FLOAT_EQ(settings.curve.Evaluate(1), 0);

    // Tangents may be left out from the end of a key; the second one gives only its incoming
    // tangent.
    const Curve curve = Curve::FromData(Node::Parse("[[0, 0, 0, 2], [1, 1, 0]]"));
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 2);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 0);
    // Times must rise strictly, so two keys at 0.5 are refused.
    EXPECT_THROW(Curve::FromData(Node::Parse("[[0.5, 0], [0.5, 1]]")), DataError);
    // A key needs at least a time and a value.
    EXPECT_THROW(Curve::FromData(Node::Parse("[[0]]")), DataError);
}

}  // namespace
