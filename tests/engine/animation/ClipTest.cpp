/*
 * Tests the animation data on its own, with no object playing it: the values a curve gives between
 * its keys, the events a span of play raises, and the messages for clips and controllers that
 * cannot be used. Clips are loaded as assets from a Sandbox filled with kClips, so a Sandbox has
 * to exist before an Asset is asked for. The fault test builds a new Sandbox per case and looks
 * for two parts in the error, the reason and the file name.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Lists the raised events as name@time in the order they come. The time is the event's own within
// the clip, so an event of a later round prints the same text as in the first. The end of the span
// counts as passed; the start counts when fromIncluded is set.
std::vector<std::string> EventsBetween(const AnimationClip& clip, double from, double to, bool fromIncluded) {
    std::vector<std::string> names;
    clip.ForEventsBetween(from, to, fromIncluded, [&](const ClipEvent& event) {
        names.push_back(fmt::format("{}@{}", event.name, event.time));
    });
    return names;
}

// Loop writes its events out of time order, and its length of 2 goes beyond its last event. Once
// gives no length, and its first key lies at 0.5 rather than 0.
const Sandbox::Files kClips = {
    {"clips/Loop.yaml", "loop: true\nlength: 2\nevents: [{time: 1.5, name: B}, {time: 0, name: A}]\n"},
    {"clips/Once.yaml", "tracks: {Arm: {scale: {0.5: 1, 1: 2}}}\nevents: [{time: 0, name: A}, {time: 1, name: B}]\n"},
};

}  // namespace

// Exact comparison works here because the times and values are halves, quarters and whole numbers,
// which floats hold without rounding.
TEST(AnimationCurve, JoinsItsKeysByStraightLinesAndHoldsTheEnds) {
    const auto curve = AnimationCurve::FromKeys({{0.5f, Vec3{0}}, {1, Vec3{2, 0, -2}}, {2, Vec3{2, 4, -2}}});
    struct Case {
        float time;
        Vec3 value;
    };
    // At 0.75 the time is halfway from the key at 0.5 to the key at 1, so the value is half of (2,
    // 0, -2), which is (1, 0, -1). Times 0 and 9 lie outside the keys and take the first and the
    // last value.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{0.5f, {0, 0, 0}}, Case{0.75f, {1, 0, -1}}, Case{1, {2, 0, -2}},
                          Case{1.5f, {2, 2, -2}}, Case{9, {2, 4, -2}}}) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(curve.Sample(c.time), c.value);
    }
}

TEST(AnimationClip, RaisesTheEventsThatPlayPassesAndLoopsThemEachRound) {
    Sandbox sandbox{kClips};
    const AnimationClip& loop = *Asset<AnimationClip>("Loop");
    // A span of no length still raises an event at its start when the start is included, as at the
    // first moment of play.
    EXPECT_THAT(EventsBetween(loop, 0, 0, true), ElementsAre("A@0"));
    EXPECT_THAT(EventsBetween(loop, 0, 1.5, false), ElementsAre("B@1.5"));
    // Rounds begin at 0, 2 and 4. B at 1.5 is the excluded start, then A comes at 2, B at 3.5 and
    // A at 4.
    EXPECT_THAT(EventsBetween(loop, 1.5, 4.1, false), ElementsAre("A@0", "B@1.5", "A@0"));
    // Two full rounds take 4 seconds, which leaves 5.5 - 4 = 1.5.
    EXPECT_FLOAT_EQ(loop.LocalTime(5.5), 1.5f);

    // Without a length the last key or event ends the clip, which then holds there.
    const AnimationClip& once = *Asset<AnimationClip>("Once");
    EXPECT_FLOAT_EQ(once.Length(), 1);
    EXPECT_THAT(EventsBetween(once, 0, 0.5, true), ElementsAre("A@0"));
    EXPECT_THAT(EventsBetween(once, 0.5, 7, false), ElementsAre("B@1"));
    // B at 1 was passed by the span before this one, so a clip held at its end does not raise it
    // again.
    EXPECT_THAT(EventsBetween(once, 1, 7, false), ElementsAre());
    EXPECT_FLOAT_EQ(once.LocalTime(7), 1);
}

TEST(AnimationData, FaultyClipsAndControllersNameTheirFaults) {
    // Declares parameters of three types, so that a controller case fails for its own fault and
    // not for a lack of parameters.
    const std::string kPlayable = "parameters: {Speed: Float, On: Bool, Go: Trigger}\n";
    struct Case {
        std::string file;
        std::string text;
        std::string error;
    };
    // The last two cases build on Good, whose one state plays Once. Loop is therefore no clip that
    // could be replaced, and the states have to come from the base.
    const Case cases[] = {
        {"clips/Bad.yaml", "tracks: {Arm: {position: {1: 0, 0.5: 1}}}\n", "in order of time"},
        {"clips/Bad.yaml", "tracks: {Arm: {turn: {0: 0}}}\n", "turn"},
        {"clips/Bad.yaml", "length: 1\nevents: [{time: 2, name: Late}]\n", "within the clip"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {clip: Once, transitions: [{to: B, when: On}]}}\n",
         "no state 'B'"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {clip: Once, transitions: [{to: A, when: Off}]}}\n",
         "no parameter 'Off'"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {clip: Once, transitions: [{to: A, when: On > 1}]}}\n",
         "'On' is a Bool"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {clip: Once, transitions: [{to: A, when: Speed}]}}\n",
         "'Speed' is a Float"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {clip: Once, transitions: [{to: A, when: \"!Go\"}]}}\n",
         "can only be named"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {clip: Once, transitions: [{to: A, when: \"On or\"}]}}\n",
         "'or' is not understood"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {clip: Once, transitions: [{to: A}]}}\n",
         "a condition or an exit time"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {blendBy: Speed, clips: {1: Once, 0: Loop}}}\n",
         "rising order"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {blendBy: On, clips: {0: Once}}}\n",
         "no number parameter 'On'"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {}}\n", "needs a clip"},
        {"animators/Bad.yaml", kPlayable + "states: {A: {clip: Nowhere}}\n", "Nowhere"},
        {"animators/Bad.yaml", kPlayable + "start: B\nstates: {A: {clip: Once}}\n", "no state 'B'"},
        {"animators/Bad.yaml", "base: Good\nreplace: {Loop: Once}\n", "the base plays no clip 'Loop'"},
        {"animators/Bad.yaml", "base: Good\nstates: {B: {clip: Once}}\n", "takes this from its base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Sandbox::Files files = kClips;
        // Good is present in each case, so the cases with a base find a sound one.
        files.push_back({"animators/Good.yaml", "states: {A: {clip: Once}}\n"});
        files.push_back({c.file, c.text});
        Sandbox sandbox{files};
        try {
            // The folder in the path decides which type of asset reads the file.
            if (c.file.starts_with("clips")) {
                Asset<AnimationClip>("Bad").Shared();
            } else {
                Asset<AnimatorController>("Bad").Shared();
            }
            // Reached when loading threw nothing; without it a fault that goes unnoticed would
            // pass the test.
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.error));
            EXPECT_THAT(error.what(), HasSubstr("Bad.yaml:"));
        }
    }
}
