/*
 * Runs small scene components frame by frame and checks their visible effect: a sign turned
 * towards a camera, a screen swapping pictures, a wag started by a key, and forwarders of trigger
 * contacts. The tests change the scene or the input directly, then run frames or time in the
 * sandbox so that the components can react.
 */
#include "app/types/Types.h"
#include "core/scene/FollowDirection.h"
#include "core/scene/SharedMaterial.h"
#include "core/scene/TriggerEnterForwarder.h"
#include "core/scene/TriggerForwarder.h"
#include "engine/input/Input.h"
#include "support/Sandbox.h"

namespace {

using engine::Vec3;

class SceneBehavioursTest : public testing::Test {
protected:
    SceneBehavioursTest() { AddAllTypes(sandbox.Types()); }

    Sandbox sandbox{{{"data/test/Tv.yaml", "mainTexture: props/Bill\n"}}};
};

TEST_F(SceneBehavioursTest, ASignFacesTheCameraAtOnceAndLooksAgainEverySixthFrame) {
    engine::Object& camera = engine::Object::Create("Camera");
    engine::Object& sign = engine::Object::Create("Sign");
    FollowExtends::AddFollowing(sign, camera, false);
    // Facing the camera means looking against its forward direction. Directions are compared by
    // distance because rotation leaves small rounding errors.
    EXPECT_LT(glm::distance(sign.Forward(), -camera.Forward()), 1e-5f) << "before its first frame";

    camera.SetForward({1, 0, 0});
    // The sign looks every sixth frame, so after five it still has the old direction and the next
    // frame turns it.
    sandbox.RunFrames(5);
    EXPECT_LT(glm::distance(sign.Forward(), Vec3{0, 0, -1}), 1e-5f);
    sandbox.RunFrames(1);
    EXPECT_LT(glm::distance(sign.Forward(), Vec3{-1, 0, 0}), 1e-5f);

    // Forward along x is a turn of 90 degrees, so 100 is 10 off. The sign ignores that and stays
    // at 90, which makes the later 105 a difference of 15.
    camera.SetRotation(engine::AngleAxis(100, engine::kUp));
    sandbox.RunFrames(6);
    EXPECT_LT(glm::distance(sign.Forward(), Vec3{-1, 0, 0}), 1e-5f) << "10 degrees off is close enough";
    camera.SetRotation(engine::AngleAxis(105, engine::kUp));
    sandbox.RunFrames(6);
    EXPECT_LT(glm::distance(sign.Forward(), -camera.Forward()), 1e-5f) << "15 degrees off is not";
    // Brings the sign back to a known direction before the camera goes.
    camera.SetForward({1, 0, 0});
    sandbox.RunFrames(6);

    camera.Destroy();
    // Twelve frames take in two looks with no camera to follow.
    sandbox.RunFrames(12);
    EXPECT_LT(glm::distance(sign.Forward(), Vec3{-1, 0, 0}), 1e-5f) << "keeps its last direction";
    FollowExtends::RemoveFollowing(sign);
    sandbox.RunFrames(1);
    EXPECT_FALSE(sign.Get<FollowDirection>());
}

TEST_F(SceneBehavioursTest, TheScreenTurnsBetweenAScrollingAndAStillPictureForEveryoneWithItsMaterial) {
    sandbox.Spawn(R"(
UW: {tvmat: test/Tv, image1: First, image2: Second, timeLeftpic1: 1, timeLeftpic2: 0.5, pictureSwitchDelay: 2}
)");
    // The component changes the shared asset itself, so the test reads the result there and not
    // from the spawned object.
    const SharedMaterial& material = *engine::Asset<SharedMaterial>("test/Tv");
    // The checks fall at 0.5, 1.1, 1.6, 3.4 and 3.7 seconds. First shows until 1, Second until
    // 1.5, then First again for the switch delay of 2, until 3.5.
    sandbox.Run(0.5f);
    EXPECT_EQ(material.mainTexture, "First");
    EXPECT_GT(material.mainTextureOffset.x, 0);
    sandbox.Run(0.6f);
    EXPECT_EQ(material.mainTexture, "Second");
    EXPECT_EQ(material.mainTextureOffset, engine::Vec2{0});
    sandbox.Run(0.5f);
    EXPECT_EQ(material.mainTexture, "First");
    sandbox.Run(1.8f);
    EXPECT_EQ(material.mainTexture, "First") << "the scrolling picture now stays for the switch delay";
    sandbox.Run(0.3f);
    EXPECT_EQ(material.mainTexture, "Second");
}

TEST_F(SceneBehavioursTest, TheWagWaitsForTheAKey) {
    engine::Object& flag = sandbox.Spawn("WagSimpleAnim: {duration: 1, strength: [0, 0, 30]}");
    // Without the key the duration doesn't start to run, so the flag has not turned at all.
    sandbox.RunFrames(5);
    EXPECT_EQ(flag.LocalRotation(), engine::kNoRotation);
    engine::Input::InjectKey(engine::Key::A, true);
    sandbox.RunFrames(5);
    EXPECT_NE(flag.LocalRotation(), engine::kNoRotation);
}

TEST_F(SceneBehavioursTest, TriggerForwardersPassOnWhatTouchesThem) {
    engine::Object& zone = sandbox.Spawn(R"(
BoxCollider: {trigger: true, size: 2}
TriggerEnterForwarder: {}
TriggerForwarder: {}
)");
    // Starts well outside the zone, so that moving it in and out produces the enter and the exit.
    engine::Object& guest = sandbox.Spawn("SphereCollider: {}\nat: [5, 0, 0]");
    engine::Tracked listener;
    std::vector<std::string> heard;
    auto note = [&](std::string what) {
        return [&heard, what](engine::Collider& other) { heard.push_back(what + " " + other.Name()); };
    };
    zone.Get<TriggerEnterForwarder>()->OnEnter.Add(&listener, [&](engine::Object& self, engine::Collider& other) {
        heard.push_back(self.Name() + " has " + other.Name());
    });
    zone.Get<TriggerForwarder>()->OnEnter.Add(&listener, note("enter"));
    zone.Get<TriggerForwarder>()->OnStay.Add(&listener, note("stay"));
    zone.Get<TriggerForwarder>()->OnExit.Add(&listener, note("exit"));
    // The listeners ask for names when they are called, so naming the objects after subscribing is
    // early enough.
    guest.SetName("Guest");
    zone.SetName("Zone");

    guest.SetPosition({0, 0, 0});
    sandbox.RunFrames(2);
    // Contains is used because stay can be reported more than once while the guest is inside.
    EXPECT_THAT(heard, testing::Contains("Zone has Guest"));
    EXPECT_THAT(heard, testing::Contains("enter Guest"));
    EXPECT_THAT(heard, testing::Contains("stay Guest"));
    guest.SetPosition({5, 0, 0});
    sandbox.RunFrames(1);
    EXPECT_THAT(heard, testing::Contains("exit Guest"));

    zone.Get<TriggerEnterForwarder>()->SetEnabled(false);
    // Whoever needs the event after switching the forwarder on again has to subscribe again.
    EXPECT_TRUE(zone.Get<TriggerEnterForwarder>()->OnEnter.IsEmpty()) << "switched off, it forgets its listeners";
}

}  // namespace
