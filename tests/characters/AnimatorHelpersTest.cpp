/*
 * Tests how animator parameters and a character's animator hold values back while the animator is
 * off, and how visibility to the hotel's camera switches that animator. A stub hotel supplies the
 * camera rig and the initialized event, so each test decides when the camera becomes known. The
 * carrier starts out of view; tests then move it or the rig's target and run frames to reach
 * either the periodic test or the one caused by a camera move.
 */
#include "app/types/Types.h"
#include "characters/animation/IHotelCameras.h"
#include "characters/animation/PlayerAnimator.h"
#include "characters/camera/CameraController.h"
#include "support/Sandbox.h"

namespace {

using engine::Animator;
using engine::Vec3;

// Level defaults to 2 so that it differs from the 0 a new parameter wrapper holds, which shows
// whether a write took place.
const Sandbox::Files kFiles = {
    {"clips/Test/Stand.yaml", "length: 1\nloop: true\ntracks: {Body: {position: {0: 0}}}\n"},
    {"animators/Test/Carrier.yaml", R"(
parameters: {Speed: Float, HasBoxes: Bool, Level: {type: Int, value: 2}}
states: {Stand: {clip: Test/Stand}}
)"},
};

/// A hotel as far as the characters' animators see it.
class TestHotel : public engine::Behaviour, public IHotelCameras {
public:
    engine::Ref<CameraController> CameraRig() const override { return rig; }
    engine::Event<>& Initialized() override { return OnInitialized; }

    // Empty until a test assigns it, which stands for a hotel whose camera is not known yet.
    engine::Ref<CameraController> rig;
    engine::Event<> OnInitialized;
};

class AnimatorHelpersTest : public testing::Test {
protected:
    AnimatorHelpersTest() { AddAllTypes(sandbox.Types()); }

    /// A rig that follows a player at the origin.
    void MakeRig() {
        engine::Object& player = engine::Object::Create("Player");
        rig = sandbox.Spawn("use: CameraRig").Get<CameraController>();
        rig->Initialize(player);
    }

    /// A carrier far outside the rig's view, in a hotel that has not taken the rig yet.
    PlayerAnimator& FarCarrier() {
        // Sets the fixture's hotel pointer, which is null before this call, so tests call
        // FarCarrier before they touch the hotel.
        hotel = &engine::Object::Create("Hotel").Add<TestHotel>();
        engine::Object& carrier = sandbox.Spawn(R"(
at: [100, 0, 100]
Animator: {controller: Test/Carrier}
PlayerAnimator: {animator: .}
children:
  Body: {}
  Model: {Animator: {controller: Test/Carrier}, children: {Body: {}}}
)");
        sandbox.RunFrames();
        return *carrier.Get<PlayerAnimator>();
    }

    Sandbox sandbox{kFiles};
    engine::Ref<CameraController> rig;
    TestHotel* hotel = nullptr;
};

TEST_F(AnimatorHelpersTest, AParameterWritesOnlyChangesAndOnlyToARunningAnimator) {
    Animator& animator = *sandbox.Spawn("Animator: {controller: Test/Carrier}\nchildren: {Body: {}}").Get<Animator>();
    const auto level = kd::Animation::AnimatorExtentions::CreateInt(animator, "Level");
    std::vector<int> told;
    engine::Tracked listener;
    // Packs both sides into one number: 200 is the animator at 2 with the value 0, and 505 is both
    // at 5, so the animator was written before the listener ran.
    level->OnChange.Add(&listener, [&](int value) { told.push_back(animator.GetInt("Level") * 100 + value); });

    level->SetValue(0);
    EXPECT_EQ(animator.GetInt("Level"), 2) << "the default is what it holds already, whatever the animator has";
    level->SetValue(5);
    EXPECT_THAT(told, testing::ElementsAre(200, 505)) << "written before anyone is told";

    animator.SetEnabled(false);
    level->SetValue(7);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.GetInt("Level"), 5) << "held while the animator was off";
    // Enabling the animator does not push the held value; Apply does.
    level->Apply();
    EXPECT_EQ(animator.GetInt("Level"), 7);

    Animator& other = *sandbox.Spawn("Animator: {controller: Test/Carrier}\nchildren: {Body: {}}").Get<Animator>();
    level->ChangeAnimator(other);
    EXPECT_EQ(other.GetInt("Level"), 2) << "rebinding writes nothing";
    level->Apply();
    EXPECT_EQ(other.GetInt("Level"), 7);

    level->Dispose();
    level->SetValue(9);
    // Disposing drops the listener, so the 9 adds no fourth entry, though it still reaches the
    // animator.
    EXPECT_EQ(told.size(), 3u);
    EXPECT_EQ(other.GetInt("Level"), 9);
}

TEST_F(AnimatorHelpersTest, AnOffScreenCharacterRestsItsAnimatorAndCatchesUpWhenSeen) {
    MakeRig();
    PlayerAnimator& carrier = FarCarrier();
    // Taken before UpdateAnimator swaps in the model's animator, to check later that the old one
    // receives nothing more.
    Animator& first = *carrier.Anim();
    // Must come before Initialize, which then has a camera to test against without waiting for a
    // frame.
    hotel->rig = rig;
    carrier.Initialize(hotel);
    EXPECT_FALSE(first.IsEnabled()) << "tested at once with the hotel's camera";

    carrier.SetHasSmthInHands(true);
    carrier.Move(1);
    EXPECT_FALSE(first.GetBool("HasBoxes"));
    Animator& model = *carrier.GetObject().Find("Model")->Get<Animator>();
    carrier.UpdateAnimator(model);
    EXPECT_FALSE(model.IsEnabled()) << "a new model off screen stays off";
    EXPECT_FALSE(model.GetBool("HasBoxes"));

    carrier.GetObject().SetPosition({0, 0, 0});
    // Moving the character alone triggers no test. The two runs add up to 1.1 seconds, just past
    // the one-second period.
    sandbox.Run(0.5f);
    EXPECT_FALSE(model.IsEnabled()) << "the periodic test comes once a second";
    sandbox.Run(0.6f);
    EXPECT_TRUE(model.IsEnabled());
    EXPECT_TRUE(model.GetBool("HasBoxes"));
    EXPECT_EQ(model.GetFloat("Speed"), 1);
    EXPECT_FALSE(first.GetBool("HasBoxes")) << "the old animator is let go";

    carrier.GetObject().SetPosition({100, 0, 100});
    sandbox.RunFrames(2);
    EXPECT_TRUE(model.IsEnabled());
    // Moves the rig's target one unit, enough for the rig to report a camera move; the two frames
    // before it were too short for the periodic test.
    rig->VirtualCamera()->follow->SetPosition({1, 0, 0});
    sandbox.RunFrames(2);
    EXPECT_FALSE(model.IsEnabled()) << "a camera move tests at once";
}

TEST_F(AnimatorHelpersTest, ACharacterWaitsForTheHotelsCameraBeforeItTests) {
    PlayerAnimator& carrier = FarCarrier();
    carrier.Initialize(hotel);
    // Long enough for two periodic tests to have come round.
    sandbox.Run(2.5f);
    EXPECT_TRUE(carrier.IsActive()) << "no camera known yet: the periodic test does nothing";

    MakeRig();
    hotel->rig = rig;
    // No frame runs after this, so the event itself must cause the test.
    hotel->OnInitialized();
    EXPECT_FALSE(carrier.IsActive());
}

}  // namespace
