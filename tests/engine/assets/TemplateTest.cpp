/*
 * Checks how template files become objects: parameters and arithmetic are worked out, nested
 * templates are merged with what stands beside their use, and the result is spawned, instantiated
 * or cloned. A template keeps one prototype, which does not run, and its copies wake when they are
 * made. References inside a copied tree must point into the copy, while those that lead out of it
 * keep their target.
 */
#include <gmock/gmock.h>

#include "Probes.h"
#include "engine/assets/Template.h"

using engine::Object;
using probes::DataErrorOf;
using probes::Door;
using probes::Lamp;
using testing::HasSubstr;

namespace {

// Door uses Sign, hands its own id on in the text, switches off Sign's Bolt and removes its
// Shadow. Post labels its Lamp with the name of the object it is put on. Loop contains itself
// directly, Ping and Pong through each other, while Spawner names itself only in a field.
const Sandbox::Files kTemplates = {
    {"templates/Sign.yaml", R"(
params: {text: ~}
Lamp: {label: $text}
children:
  Frame:
    children:
      Bolt: {Lamp: {power: 2}}
  Shadow: {Lamp: {}}
)"},
    {"templates/rooms/Door.yaml", R"(
params: {id: ~, width: 8}
Door: {lamp: Mat, target: ., lamps: [Mat, Sign]}
children:
  Mat:
    at: ["= $width / 2", 0, "= -(1 + 1) * 0.5"]
    Lamp: {count: "= ${width} * 2 + 1", label: "Room ${id}"}
  Sign:
    use: Sign
    with: {text: "Room ${id}"}
    children:
      Frame/Bolt: {active: false}
      Shadow: ~
)"},
    {"templates/Post.yaml", "Lamp: {label: $name, power: 3}\n"},
    {"templates/Loop.yaml", "children: {Again: {use: Loop}}\n"},
    {"templates/Ping.yaml", "children: {Next: {use: Pong}}\n"},
    {"templates/Pong.yaml", "children: {Back: {use: Ping}}\n"},
    {"templates/Spawner.yaml", "params: {size: \"= 2 * 3\"}\nUpgrader: {reward: Spawner}\nLamp: {count: $size}\n"},
};

/// Added by code, and unknown to data files.
class Unlisted : public engine::Behaviour {};

class TemplateTest : public testing::Test {
protected:
    // The sandbox member is constructed before this body runs, so its type list is ready to be
    // filled.
    TemplateTest() { probes::AddTypes(sandbox.Types()); }

    // Throws with the path in the message when nothing is found, so a wrong path fails as a clear
    // error and not as an access through an empty reference.
    static Object& Child(Object& object, std::string_view path) {
        const engine::Ref<Object> found = object.Find(path);
        if (!found) throw std::runtime_error(std::string("no child ") + std::string(path));
        return *found;
    }
    static Lamp& LampAt(Object& object, std::string_view path) { return *Child(object, path).Get<Lamp>(); }

    Sandbox sandbox{kTemplates};
};

}  // namespace

TEST_F(TemplateTest, ParametersArithmeticAndNestedOverridesShapeTheObject) {
    Object& door = sandbox.Spawn("use: Door\nwith: {id: 101}\n");

    // With the default width of 8, x is 8 / 2 = 4 and z is -(1 + 1) * 0.5 = -1. The count below is
    // 8 * 2 + 1 = 17.
    EXPECT_EQ(Child(door, "Mat").LocalPosition(), engine::Vec3(4, 0, -1));
    EXPECT_EQ(LampAt(door, "Mat").count, 17);
    EXPECT_EQ(LampAt(door, "Mat").label, "Room 101");
    EXPECT_EQ(door.Find("Sign")->Get<Lamp>()->label, "Room 101");
    // Door's override reaches Bolt through the path Frame/Bolt and changes only its active state;
    // the power of 2 from Sign remains.
    EXPECT_FALSE(Child(door, "Sign/Frame/Bolt").IsActiveSelf());
    EXPECT_FLOAT_EQ(LampAt(door, "Sign/Frame/Bolt").power, 2);
    // A child set to ~ is removed, although the nested template defines it.
    EXPECT_FALSE(door.Find("Sign/Shadow"));

    Door& logic = *door.Get<Door>();
    EXPECT_EQ(logic.lamp.Get(), &LampAt(door, "Mat"));
    EXPECT_EQ(logic.target.Get(), &door);
    // The list keeps the order in which the field names its paths.
    EXPECT_THAT(logic.lamps, testing::ElementsAre(&LampAt(door, "Mat"), &LampAt(door, "Sign")));
    EXPECT_TRUE(logic.linkedAtCreate);
}

TEST_F(TemplateTest, WhatStandsBesideUseMergesKeyByKeyOrRemoves) {
    Object& door = sandbox.Spawn(R"(
use: Door
with: {id: 7, width: 2}
turn: 90
Door: {lamps: [Mat]}
children:
  Mat:
    Lamp: {power: 5}
    Lamp#2: {enabled: false, power: 6}
  Sign/Frame/Bolt: {Lamp: ~, active: true}
  Extra: {use: Post}
)");
    // The width of 2 given here replaces the default: 2 * 2 + 1 = 5. The label and the count stay
    // from the template, although the text beside use adds a power to the same Lamp.
    EXPECT_EQ(LampAt(door, "Mat").count, 5);
    EXPECT_FLOAT_EQ(LampAt(door, "Mat").power, 5);
    EXPECT_EQ(LampAt(door, "Mat").label, "Room 7");
    // Both Lamps sit on Mat itself, so the search includes the object it starts from. The key
    // Lamp#2 has added a second behaviour instead of changing the first.
    const auto lamps = Child(door, "Mat").AllInChildren<Lamp>(engine::Search::IncludeInactive);
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_FLOAT_EQ(lamps[1]->power, 6);
    EXPECT_FALSE(lamps[1]->IsEnabled());
    EXPECT_TRUE(lamps[0]->IsRunning());
    EXPECT_EQ(lamps[1]->enabled, 0);

    // Objects merge key by key, but a list is replaced as a whole: Sign is gone from it.
    EXPECT_THAT(door.Get<Door>()->lamps, testing::ElementsAre(&LampAt(door, "Mat")));
    // Three layers speak about Bolt: Sign gives it a Lamp, Door switches it off, and this text
    // switches it on and removes the Lamp. The outermost one wins.
    EXPECT_TRUE(Child(door, "Sign/Frame/Bolt").IsActiveSelf());
    EXPECT_FALSE(Child(door, "Sign/Frame/Bolt").Get<Lamp>());
    EXPECT_EQ(LampAt(door, "Extra").label, "Extra");
    EXPECT_NEAR(engine::ToEuler(door.LocalRotation()).y, 90, 1e-3);
}

TEST_F(TemplateTest, PlacesAndRepeatMakeNumberedCopies) {
    Object& fence = sandbox.Spawn(R"(
children:
  Post:
    use: Post
    places: [[0, 0, 0], [4, 0, 0, 90], [8, 0, 0, 90, 1.5]]
  Slat: {use: Post, at: [0, 1, 0], repeat: {count: 3, step: [0.5, 0, 0]}}
)");
    // Three places and a repeat count of three make six children. The unnumbered names Post and
    // Slat are not among those looked up below.
    ASSERT_EQ(fence.Children().size(), 6u);
    EXPECT_EQ(LampAt(fence, "Post_3").label, "Post_3");
    EXPECT_EQ(Child(fence, "Post_2").LocalPosition(), engine::Vec3(4, 0, 0));
    // The fifth number of a place is its scale; a place without it keeps a scale of 1, as Post_1
    // shows.
    EXPECT_EQ(Child(fence, "Post_3").LocalScale(), engine::Vec3(1.5f));
    EXPECT_EQ(Child(fence, "Post_1").LocalScale(), engine::Vec3(1));
    // The first copy stands at the given position and each later one a step further: (0, 1, 0) + 2
    // * (0.5, 0, 0) = (1, 1, 0).
    EXPECT_EQ(Child(fence, "Slat_3").LocalPosition(), engine::Vec3(1, 1, 0));
    EXPECT_EQ(LampAt(fence, "Slat_1").label, "Slat_1");
}

TEST_F(TemplateTest, AParameterMayStandForAWholeList) {
    // The parameter is the field's whole value, so it arrives as the structure it is, with both
    // entries, and not as text.
    Object& row = sandbox.Spawn("params: {points: {low: 1, high: 2}}\nUpgrader: {curve: $points}\n");
    EXPECT_EQ(row.Get<probes::Upgrader>()->curve.size(), 2u);
}

TEST_F(TemplateTest, ATemplateThatContainsItselfIsAnError) {
    // The message gives the chain from the outermost template to the one that comes round again,
    // and the file and line of the use that closes it.
    EXPECT_THAT(DataErrorOf([&] { sandbox.Spawn("use: Loop"); }),
                HasSubstr("Loop.yaml:1: use: the template 'Loop' contains itself (Loop > Loop)"));
    EXPECT_THAT(DataErrorOf([&] { sandbox.Spawn("use: Ping"); }), HasSubstr("contains itself (Ping > Pong > Ping)"));
    // The cycle is also found when it is entered at its other template and without spawning
    // anything.
    EXPECT_THAT(DataErrorOf([] { engine::Template("Pong").Prototype(); }), HasSubstr("contains itself"));
}

TEST_F(TemplateTest, AFieldMayNameItsOwnTemplate) {
    const engine::Template spawner("Spawner");
    Object& prototype = spawner.Prototype();
    // A field that names a template does not put its content inside the object, so no endless
    // nesting arises as it does with use. Following the name leads back to the same prototype.
    EXPECT_EQ(&prototype.Get<probes::Upgrader>()->reward.Prototype(), &prototype);
    EXPECT_EQ(prototype.Get<Lamp>()->count, 6);
    EXPECT_EQ(spawner.Instantiate<probes::Upgrader>().reward, spawner);
}

TEST_F(TemplateTest, ThePrototypeNeverRunsAndCopiesWakeWhenMade) {
    const engine::Template post("Post");
    Object& prototype = post.Prototype();
    // Frames pass here so that a prototype that took part in the game would have had the chance to
    // be created.
    sandbox.RunFrames(2);
    EXPECT_EQ(prototype.Get<Lamp>()->created, 0);
    EXPECT_FALSE(prototype.IsActive());
    // A second handle with the same address shares the prototype instead of building another.
    EXPECT_EQ(&engine::Template("Post").Prototype(), &prototype);

    Lamp& lamp = post.Instantiate<Lamp>({.position = engine::Vec3(1, 2, 3)});
    EXPECT_EQ(lamp.created, 1);
    EXPECT_EQ(lamp.enabled, 1);
    EXPECT_FLOAT_EQ(lamp.power, 3);
    EXPECT_EQ(lamp.Position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(prototype.Get<Lamp>()->created, 0);
    // The type asked for must be on the template; Post has only a Lamp.
    EXPECT_THAT(DataErrorOf([&] { post.Instantiate<Door>(); }), HasSubstr("the template 'Post' has no Door"));
}

TEST_F(TemplateTest, LoadingHandsOverOnALaterFrame) {
    engine::Task<engine::Template> load = engine::Template::Load("Post");
    // The task is still running when Load returns, so the template can be read only after frames
    // have passed.
    EXPECT_TRUE(load.IsRunning());
    ASSERT_TRUE(sandbox.RunUntil([&] { return !load.IsRunning(); }, 1));
    EXPECT_EQ(load.await_resume().Address(), "Post");
}

TEST_F(TemplateTest, ACloneFollowsItselfInsideAndTheOriginalOutside) {
    Object& top = sandbox.Spawn(R"(
children:
  Outside: {Lamp: {}}
  Inner:
    Door: {lamp: Outside, target: Inside, lamps: [Inside]}
    Lamp: {label: inner, offset: [1, 2, 3]}
    children:
      Inside: {Lamp: {label: inside}, active: false}
)");
    Object& inner = Child(top, "Inner");
    // The copy goes under the same parent as the original, so the tests below reach it by
    // reference and not by a path from the top.
    Object& copy = engine::Clone(inner, {.parent = &top});
    ASSERT_NE(&copy, &inner);
    Door& door = *copy.Get<Door>();
    EXPECT_EQ(door.lamp.Get(), &LampAt(top, "Outside"));
    // Inside belongs to the copied tree, so target and lamps move to the copy's own child. Outside
    // does not, so the lamp above stays the original one.
    EXPECT_EQ(door.target.Get(), &Child(copy, "Inside"));
    EXPECT_THAT(door.lamps, testing::ElementsAre(&LampAt(copy, "Inside")));
    EXPECT_EQ(copy.Get<Lamp>()->offset, engine::Vec3(1, 2, 3));
    EXPECT_EQ(copy.Get<Lamp>()->created, 1);
    EXPECT_FALSE(Child(copy, "Inside").IsActiveSelf());
    // An inactive object in a copy is still created; only enabling is held back.
    EXPECT_EQ(LampAt(copy, "Inside").created, 1);
    EXPECT_EQ(LampAt(copy, "Inside").enabled, 0);
    EXPECT_EQ(copy.Parent(), &top);

    // The new parent lies inside the tree being copied. The copy must hold that tree as it was
    // before the call, otherwise it would contain itself: Inside had no children then, so the
    // copied Inside has none.
    Object& nested = engine::Clone(inner, {.parent = &Child(inner, "Inside")});
    EXPECT_EQ(nested.Parent(), &Child(inner, "Inside"));
    EXPECT_EQ(nested.Children().size(), 1u);
    EXPECT_TRUE(Child(nested, "Inside").Children().empty());
}

TEST_F(TemplateTest, ABehaviourOfNoRegisteredTypeIsLeftOutOfACopyWithAnError) {
    Object& original = sandbox.Spawn("Lamp: {power: 4}");
    original.Add<Unlisted>();
    // The error is announced before Clone, the call that raises it. The copy is still made, with
    // the Lamp and without the unregistered behaviour.
    ExpectError("is left out of the copy: its type is not registered");
    Object& copy = engine::Clone(original);
    EXPECT_FALSE(copy.Get<Unlisted>());
    EXPECT_FLOAT_EQ(copy.Get<Lamp>()->power, 4);
}
