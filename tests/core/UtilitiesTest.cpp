/*
 * Pins down the edge cases of the small helper functions: visibility, transforms, lookups,
 * parsing, dates, number texts, curves, random draws, preferences and object handles. Most tests
 * compare a returned value with a worked one. A few need the sandbox to run, because destruction
 * takes effect only as frames pass. Where two helpers look alike, the tests hold them side by side
 * to show in which cases they differ.
 */
#include <map>

#include "core/storage/PreferenceStore.h"
#include "core/util/CanvasGroupExtensions.h"
#include "core/util/ColorExtension.h"
#include "core/util/CommonTools.h"
#include "core/util/DictionaryExtends.h"
#include "core/util/Extensions.h"
#include "core/util/ObjectExtensions.h"
#include "core/util/TransformEx.h"
#include "core/util/VectorExtension.h"
#include "core/util/VisibilityHelper.h"
#include "engine/camera/Camera.h"
#include "support/Sandbox.h"

namespace {

using engine::Vec3;
using testing::ElementsAre;

// Apple has the value 0, which makes it the answer for a name that matches no member.
NAMED_ENUM(Fruit, Apple = 0, Pear = 1, DragonFruit = 2);

// Builds a time from calendar parts without any time zone; an hour of 24 or more would simply
// carry into the next day.
engine::DateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return engine::DateTime(sys_days{std::chrono::year{year} / month / day} + hours(hour) + minutes(minute) +
                            seconds(second));
}

class UtilitiesTest : public testing::Test {
protected:
    Sandbox sandbox;
};

TEST_F(UtilitiesTest, VisibilityCountsTheEdgesAndIgnoresDepth) {
    engine::Object& eye = engine::Object::Create("Camera");
    const engine::Camera& camera = eye.Add<engine::Camera>();
    // Viewport coordinates run from 0 to 1, and both ends count as visible: 1 and the corner at 0
    // pass, 1.01 does not.
    EXPECT_TRUE(VisibilityHelper::IsVisible(camera.ViewportToWorld({1, 0.5f, 10}), camera));
    EXPECT_TRUE(VisibilityHelper::IsVisible(camera.ViewportToWorld({0, 0, 10}), camera));
    EXPECT_FALSE(VisibilityHelper::IsVisible(camera.ViewportToWorld({1.01f, 0.5f, 10}), camera));
    EXPECT_TRUE(VisibilityHelper::IsVisible({0, 0, -10}, camera)) << "behind the camera, projected to the middle";
}

TEST_F(UtilitiesTest, TransformsResetAndClear) {
    engine::Object& box = engine::Object::Create("Box");
    // Returns the object it was given, so calls can be chained, and accepts one that has no
    // children.
    EXPECT_EQ(&TransformEx::Clear(box), &box);
    engine::Ref<engine::Object> child = engine::Object::Create("Child", &box);
    box.SetLocalPosition({1, 2, 3});
    box.SetLocalScale(2);
    TransformEx::Reset(box);
    EXPECT_EQ(box.LocalPosition(), Vec3{0});
    EXPECT_EQ(box.LocalScale(), Vec3{1});
    TransformEx::Clear(box);
    EXPECT_TRUE(child) << "children go at the end of the frame";
    sandbox.RunFrames(1);
    EXPECT_FALSE(child);

    // Each setter changes one axis and keeps the others. The box has no parent, so its local z of
    // 7 is also its world z.
    Extensions::SetPosY(box, 5);
    Extensions::SetLocalPosZ(box, 7);
    Extensions::SetLocalScaleY(box, 3);
    EXPECT_EQ(box.Position(), (Vec3{0, 5, 7}));
    EXPECT_EQ(box.LocalScale(), (Vec3{1, 3, 1}));
    // Hiding sets the whole scale to zero, and the earlier 1, 3, 1 is no longer in the object.
    Extensions::SetScaleVisible(box, false);
    EXPECT_EQ(box.LocalScale(), Vec3{0});
    // The vector and colour helpers return a changed copy, which is why they can take temporaries
    // here.
    EXPECT_EQ(VectorExtension::SetY(Vec3{1, 2, 3}, 9), (Vec3{1, 9, 3}));
    EXPECT_EQ(VectorExtension::SetX(engine::Vec2{1, 2}, 9), (engine::Vec2{9, 2}));
    EXPECT_EQ(ColorExtension::SetA(engine::Color{0.1f, 0.2f, 0.3f, 1}, 0.5f), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST_F(UtilitiesTest, GetOrCreateNeverReplacesAStoredValue) {
    std::map<std::string, int> counts{{"a", 1}};
    EXPECT_EQ(DictionaryExtends::GetOrCreate(counts, std::string("a"), 5), 1);
    // The result is a reference into the map: the missing key is stored with 5 and the increment
    // then makes the stored value 6.
    DictionaryExtends::GetOrCreate(counts, std::string("b"), 5)++;
    EXPECT_EQ(counts.at("b"), 6);
    engine::OrderedMap<int, std::string> names;
    EXPECT_EQ(DictionaryExtends::GetOrCreate(names, 3, std::string("three")), "three");
}

TEST_F(UtilitiesTest, EnumsAreFoundIgnoringCaseOrFallToTheZeroMember) {
    EXPECT_EQ(Extensions::ConvertToEnum<Fruit>("dragonfruit"), Fruit::DragonFruit);
    EXPECT_EQ(Extensions::ConvertToEnum<Fruit>("PEAR"), Fruit::Pear);
    // The whole name has to match, so one letter too many is enough to fall back to the zero
    // member.
    EXPECT_EQ(Extensions::ConvertToEnum<Fruit>("Pears"), Fruit::Apple);
    std::vector<Fruit> all;
    CommonTools::GetEnumType<Fruit>([&](Fruit fruit) { all.push_back(fruit); });
    EXPECT_THAT(all, ElementsAre(Fruit::Apple, Fruit::Pear, Fruit::DragonFruit));
}

TEST_F(UtilitiesTest, NumbersParseOrGiveZeroWithAnError) {
    // Spaces around the number and a leading sign are accepted, but any other trailing character,
    // as in 4x, makes the whole text invalid.
    EXPECT_EQ(Extensions::ConvertToInt(" -7 "), -7);
    EXPECT_EQ(Extensions::ConvertToFloat("+2.5"), 2.5f);
    EXPECT_TRUE(Extensions::IsTrue("TRUE"));
    EXPECT_FALSE(Extensions::IsTrue("yes"));
    EXPECT_THAT(Extensions::SplitToInt("5", ','), ElementsAre(5));
    EXPECT_THAT(Extensions::SplitToFloat("1.5|2", '|'), ElementsAre(1.5f, 2.0f));

    ExpectError("string can't convert to int");
    EXPECT_EQ(Extensions::ConvertToInt("4x"), 0);
    // A bad part becomes 0 and keeps its place, so the later numbers do not shift. A lone pair of
    // braces is different: it gives an empty list and not a single 0.
    EXPECT_THAT(Extensions::SplitToInt("1,%s,3", ','), ElementsAre(1, 0, 3));
    EXPECT_THAT(Extensions::SplitToInt("{}", ','), testing::IsEmpty());
}

TEST_F(UtilitiesTest, TimesAndColoursReadAsTheyShow) {
    // 3725 s is 1 h, 2 min and 5 s. Without the hour field the hour is dropped, giving 02:05 and
    // not 62:05. 59.6 is rounded before it is split, so it carries into the minutes as 01:00
    // instead of showing 60 seconds.
    const std::vector<std::tuple<float, bool, std::string>> cases = {{75, false, "01:15"},
                                                                     {3725, true, "01:02:05"},
                                                                     {3725, false, "02:05"},
                                                                     {59.6f, false, "01:00"},
                                                                     {0, true, "00:00:00"}};
    for (const auto& [seconds, hasHour, text] : cases) {
        EXPECT_EQ(Extensions::FloatToTimeFormat(seconds, hasHour), text) << seconds;
        EXPECT_EQ(CommonTools::FloatToTimeFormat(seconds, hasHour), text) << seconds;
    }
    // A channel of 0.5 becomes 127.5, rounded to 128, which is 80 in hex. Alpha is not written,
    // and braces in the text pass through unread.
    EXPECT_EQ(Extensions::WithColor("{0} {}", engine::Color{1, 0.5f, 0, 1}), "<color=#FF8000>{0} {}</color>");
}

TEST_F(UtilitiesTest, DaysAreCalendarDays) {
    // Two minutes apart but on either side of midnight, which separates the helpers that compare
    // dates from those that count elapsed time.
    const auto lateEvening = At(2026, 3, 1, 23, 59), nextMorning = At(2026, 3, 2, 0, 1);
    EXPECT_TRUE(Extensions::IsAfterDay(lateEvening, nextMorning));
    EXPECT_TRUE(Extensions::IsBeforeDay(nextMorning, lateEvening));
    EXPECT_TRUE(CommonTools::IsAfterDate(lateEvening, nextMorning));
    EXPECT_FALSE(CommonTools::IsNewDay(lateEvening, nextMorning)) << "a new calendar day, but no whole day";
    // Exactly 24 hours is already enough for a new day.
    EXPECT_TRUE(CommonTools::IsNewDay(lateEvening, At(2026, 3, 2, 23, 59)));
    // The last argument makes the comparison ignore the year, so the first of March matches across
    // 2025 and 2026; the CommonTools version below does compare it.
    EXPECT_TRUE(Extensions::IsSameDay(At(2025, 3, 1), lateEvening, true));
    EXPECT_FALSE(CommonTools::IsSameDay(At(2025, 3, 1), lateEvening));
    EXPECT_DOUBLE_EQ(CommonTools::InverseHours(lateEvening, nextMorning), 2.0 / 60);
    // The stamp counts seconds from 08:00 on 1 January 1970, so a time one second later gives 1.
    EXPECT_EQ(CommonTools::GetTimeStamp(At(1970, 1, 1, 8, 0, 1)), 1);
}

TEST_F(UtilitiesTest, NumberTextsAndBits) {
    // The number is cut down and not rounded: 56789 holds 5 whole units of 10,000, and 123456789
    // holds 1 of 100 million. The largest 64-bit value is about 1.8 times 10 to the 19th, which is
    // one unit of 千京. Below 10,000 the digits stand alone.
    const std::vector<std::pair<std::uint64_t, std::string>> units = {{0, "0"},
                                                                      {9999, "9999"},
                                                                      {56789, "5万"},
                                                                      {123456789, "1亿"},
                                                                      {1'000'000'000'000, "1兆"},
                                                                      {UINT64_MAX, "1千京"}};
    for (const auto& [number, text] : units) EXPECT_EQ(CommonTools::CnCurrencyUnit(number), text) << number;
    EXPECT_TRUE(CommonTools::HasCNChars("金币 100"));
    EXPECT_FALSE(CommonTools::HasCNChars("coins 100"));
    EXPECT_TRUE(CommonTools::GetBINPositionNValue(0b100, 2));
    EXPECT_FALSE(CommonTools::GetBINPositionNValue(0b100, 1));
    EXPECT_TRUE(CommonTools::GetBINPositionNValue(0b010, -3));
    // 34 wraps by 32 to bit 2, the one that is set.
    EXPECT_TRUE(CommonTools::GetBINPositionNValue(0b100, 34)) << "the count wraps instead of shifting too far";
    // A value of -1 has all its bits set, so even the sign bit at position 31 reads as true.
    EXPECT_TRUE(CommonTools::GetBINPositionNValue(-1, 31));
}

TEST_F(UtilitiesTest, CurvesAndSpeeds) {
    const Vec3 start{0}, control{1, 2, 0}, end{2, 0, 0};
    // At the middle the weights are 0.25, 0.5 and 0.25: x is 0.5 + 0.5 and y is 0.5 times 2, hence
    // 1, 1.
    EXPECT_EQ(CommonTools::GetBezierPoint(start, control, end, 0.5f), (Vec3{1, 1, 0}));
    // GetBezierPoint limits the parameter to 1 and so stops at the end point, while Bezier2 goes
    // on along the curve past it.
    EXPECT_EQ(CommonTools::GetBezierPoint(start, control, end, 2), end);
    EXPECT_NE(CommonTools::Bezier2(start, control, end, 2), end);
    // Two points mean the parameters 0 and 0.5; the path leaves out its end point, so a caller who
    // needs it must add it.
    EXPECT_THAT(CommonTools::Bezier2Path(2, start, control, end), ElementsAre(start, Vec3{1, 1, 0}));
    EXPECT_EQ(CommonTools::GetAcceleratedSpeed(1, 3, 2), 2);
}

TEST_F(UtilitiesTest, RandomTextsDrawOnlyFromTheirSets) {
    const std::string digits = CommonTools::RandomNumbers(20);
    EXPECT_EQ(digits.size(), 20u);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    // With the four switches off the custom characters are the whole set to draw from; without
    // them the set is empty and so is the result, whatever length was asked for.
    const std::string custom = CommonTools::GetRandomString(10, false, false, false, false, "xy");
    EXPECT_EQ(custom.find_first_not_of("xy"), std::string::npos);
    EXPECT_TRUE(CommonTools::GetRandomString(10, false, false, false, false).empty());
    EXPECT_FALSE(CommonTools::RandomProbability(1));
    EXPECT_TRUE(CommonTools::RandomProbability(100.5f));
    std::vector<int> one{4};
    EXPECT_EQ(Extensions::RandomItem(one), 4);
    std::vector<int> none;
    // An empty list has no item to return, so the call throws instead of inventing a value.
    EXPECT_THROW(Extensions::RandomItem(none), std::out_of_range);
}

TEST_F(UtilitiesTest, BoolPrefsReadOneAsTrueByDefault) {
    EXPECT_TRUE(CommonTools::BoolPrefs("Flag"));
    // The second argument is stored and not merely used as a default: the next read without it
    // gives false. The final read with a default of 7 shows that false is kept as the integer 0.
    EXPECT_FALSE(CommonTools::BoolPrefs("Flag", false));
    EXPECT_FALSE(CommonTools::BoolPrefs("Flag"));
    EXPECT_EQ(PreferenceStore::GetInt("Flag", 7), 0);
}

TEST_F(UtilitiesTest, HandlesTellDestroyedFromNeverSet) {
    engine::Ref<engine::Object> never;
    engine::Ref<engine::Object> doomed = engine::Object::Create("Doomed");
    // Due at 0.5 s, so the checks at 0.4 s and 0.6 s lie on either side of it.
    ObjectExtensions::DestroyAfter(*doomed, 0.5f);
    sandbox.Run(0.4f);
    EXPECT_FALSE(ObjectExtensions::IsDestroyed(doomed));
    sandbox.Run(0.2f);
    EXPECT_TRUE(ObjectExtensions::IsDestroyed(doomed));
    // Both handles are empty at this point, but only the one that once had an object counts as
    // destroyed.
    EXPECT_FALSE(ObjectExtensions::IsDestroyed(never));

    ExpectError("Object the doomed box is null");
    CommonTools::ShowNullRefErrorLogs(doomed, "the doomed box");
}

// Has just the three setters that SetActive calls, and starts fully shown so that each change to
// hidden can be seen.
struct Group {
    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocks = value; }
    float alpha = 1;
    bool interactable = true, blocks = true;
};

TEST_F(UtilitiesTest, AHiddenGroupLetsThePointerThrough) {
    Group group;
    CanvasGroupExtensions::SetActive(group, false);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocks);
}

}  // namespace
