#include "AnimatorTestFiles.h"
#include "engine/animation/Animator.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        animator.OnStateExited.Add(&animator, [this](std::string_view state) { Note("exit", state); });
        animator.OnStateEntered.Add(&animator, [this](std::string_view state) { Note("enter", state); });
        animator.OnClipEvent.Add(&animator, [this](std::string_view event) { Note("event", event); });
    }

    void Note(std::string_view what, std::string_view name) {
        lines.push_back(fmt::format("{} {} @{}", what, name, frames));
    }
    void Run(int count) {
        for (int i = 0; i < count; ++i) {
            ++frames;
            sandbox.RunFrames();
        }
    }
    Vec3 BodyAt() const { return person.Find("Body")->LocalPosition(); }
    float BodyTilt() const { return ToEuler(person.Find("Body")->LocalRotation()).x; }

    Sandbox sandbox{animator_files::kFiles};
    Object& person = sandbox.Spawn(animator_files::kPerson);
    Animator& animator = *person.Get<Animator>();
    std::vector<std::string> lines;
    int frames = 0;
};

}  // namespace

TEST(AnimatorBlend, BlendsTheClipsOfAStateByItsParameter) {
    Sandbox sandbox{animator_files::kFiles};
    struct Case {
        float speed;
        float bodyZ;  // after half a second
    };
    for (const Case& c : {Case{0, 0}, Case{0.5f, 1}, Case{1, 2}, Case{3, 2}}) {
        SCOPED_TRACE(c.speed);
        Object& fresh = sandbox.Spawn(animator_files::kPerson);
        fresh.Get<Animator>()->SetFloat(AnimatorHash("Speed"), c.speed);
        sandbox.RunFrames(15);
        EXPECT_NEAR(fresh.Find("Body")->LocalPosition().z, c.bodyZ, 1e-4f);
        EXPECT_NEAR(fresh.Find("Body")->LocalPosition().y, 0, 1e-6f);
        EXPECT_FLOAT_EQ(fresh.Get<Animator>()->GetFloat("Speed"), c.speed);
        EXPECT_EQ(fresh.Get<Animator>()->CurrentState(), "Movement");
        fresh.Destroy();
    }
}

TEST_F(AnimatorTest, ATransitionBlendsOverItsDurationAndTellsTheStatesAtItsStart) {
    animator.SetFloat("Speed", 1);
    Run(3);
    animator.SetBool("IsSleeping", true);
    Run(1);
    EXPECT_EQ(animator.CurrentState(), "Sleeping");
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_THAT(lines, ElementsAre("enter Movement @1", "exit Movement @4", "enter Sleeping @4"));
    EXPECT_NEAR(BodyAt().y, 0, 1e-5f);  // the blend starts from the walk

    // Sleeping does not move the body, so it blends from the walk towards the body's resting height of 1.
    Run(6);
    EXPECT_NEAR(BodyAt().y, 0.5f, 1e-4f);
    Run(5);
    EXPECT_TRUE(animator.IsInTransition());
    Run(1);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(BodyAt(), Vec3(0, 1, 0));

    // The clip ends lying down, and stays so.
    Run(30);
    EXPECT_NEAR(BodyTilt(), 60, 1e-3f);

    animator.SetBool("IsSleeping", false);
    Run(1);
    EXPECT_EQ(animator.CurrentState(), "Movement");
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(BodyTilt(), 0, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerLetsOneTransitionThroughAndIsTakenByIt) {
    animator.SetTrigger("Wave");
    animator.SetTrigger("Wave");
    EXPECT_TRUE(animator.GetBool("Wave"));
    Run(1);
    EXPECT_EQ(animator.CurrentState(), "Waving");
    EXPECT_FALSE(animator.GetBool("Wave"));

    // The exit time brings it back after one play of the clip, and nothing sends it round again.
    Run(29);
    EXPECT_EQ(animator.CurrentState(), "Waving");
    Run(1);
    EXPECT_EQ(animator.CurrentState(), "Movement");
    Run(60);
    EXPECT_EQ(animator.CurrentState(), "Movement");

    // Every condition must hold; a trigger that found no way through stays set.
    animator.SetInt("Level", 1);
    animator.SetTrigger("Wave");
    Run(5);
    EXPECT_EQ(animator.CurrentState(), "Movement");
    EXPECT_TRUE(animator.GetBool("Wave"));
    animator.ResetTrigger("Wave");
    animator.SetInt("Level", 2);
    Run(5);
    EXPECT_EQ(animator.CurrentState(), "Movement");
}

TEST_F(AnimatorTest, EventsComeAtTheirTimesAlsoWhenAFrameStepsOverThem) {
    animator.SetFloat("Speed", 1);
    Run(30);  // Step at 0.25 and 0.75: frames 7.5 and 22.5 fall between frames
    EXPECT_THAT(lines, ElementsAre("enter Movement @1", "event Step @8", "event Step @23"));

    lines.clear();
    frames = 0;
    // At four times the speed a long frame plays the whole loop, and passes both steps each time round.
    animator.speed = 4;
    for (int i = 0; i < 2; ++i) {
        ++frames;
        sandbox.App().RunFrame(Time::kLongestFrame);
    }
    EXPECT_THAT(lines, ElementsAre("event Step @1", "event Step @1", "event Step @2", "event Step @2"));
    animator.speed = 1;

    // A clip that does not loop raises its first and last events once each; a blend raises only the new state's.
    lines.clear();
    frames = 0;
    animator.SetTrigger("Wave");
    Run(45);
    EXPECT_THAT(lines, ElementsAre("exit Movement @1", "enter Waving @1", "event WaveStart @2", "event WaveEnd @31",
                                   "exit Waving @31", "enter Movement @31", "event Step @39"));
}

TEST_F(AnimatorTest, AnotherControllerKeepsTheParametersAndTheStateThatItShares) {
    animator.SetFloat("Speed", 1);
    animator.SetInt("Level", 5);
    Run(15);
    EXPECT_NEAR(BodyAt().z, 2, 1e-4f);
    lines.clear();

    // Replacing the walk by a run keeps the state, its time and the parameters, and plays the run from there on.
    animator.SetController(Asset<AnimatorController>("Test/Runner"));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(animator.CurrentState(), "Movement");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1);
    EXPECT_EQ(animator.GetInt("Level"), 5);
    Run(3);
    EXPECT_NEAR(BodyAt().z, 4.8f, 1e-4f);

    // A controller without the state starts afresh; a parameter of the same name but another type starts over too.
    animator.SetController(Asset<AnimatorController>("Test/Door"));
    EXPECT_THAT(lines, ElementsAre("exit Movement @18", "enter Shut @18"));
    EXPECT_FALSE(animator.GetBool("Speed"));
    animator.SetBool("Open", true);
    Run(1);
    EXPECT_EQ(animator.CurrentState(), "Ajar");

    animator.SetController(Asset<AnimatorController>("Test/Guest"));
    EXPECT_EQ(animator.CurrentState(), "Movement");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
    EXPECT_EQ(animator.GetInt("Level"), 2);
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsPlaceAndGoesOnFromIt) {
    animator.SetFloat("Speed", 1);
    Run(6);
    const Vec3 pose = BodyAt();
    animator.SetEnabled(false);
    animator.SetBool("IsSleeping", true);
    Run(30);
    EXPECT_EQ(BodyAt(), pose);
    EXPECT_EQ(animator.CurrentState(), "Movement");
    EXPECT_NEAR(animator.NormalizedTime(), 0.2f, 1e-5f);

    animator.SetEnabled(true);
    Run(1);
    EXPECT_EQ(animator.CurrentState(), "Sleeping");
}

TEST_F(AnimatorTest, NamingAParameterWronglyIsALoggedErrorThatChangesNothing) {
    ExpectError("has no parameter 'Nope'");
    ExpectError(fmt::format("has no parameter of hash {}", AnimatorHash("Nope")));
    ExpectError("'Speed' is a Float, not a Bool");
    ExpectError("'IsSleeping' is a Bool, not a Trigger");

    animator.SetBool("Nope", true);
    EXPECT_EQ(animator.GetFloat(AnimatorHash("Nope")), 0);
    animator.SetBool("Speed", true);
    animator.SetTrigger("IsSleeping");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
    EXPECT_FALSE(animator.GetBool("IsSleeping"));
    EXPECT_TRUE(animator.HasParameter("Speed", AnimatorParameterType::Float));
    EXPECT_FALSE(animator.HasParameter("Speed", AnimatorParameterType::Bool));
    EXPECT_FALSE(animator.HasParameter("Nope", AnimatorParameterType::Bool));
    Run(1);
    EXPECT_EQ(animator.CurrentState(), "Movement");
}

TEST(AnimatorWithoutController, IsALoggedErrorWhenAskedForParameters) {
    Sandbox sandbox;
    Animator& animator = sandbox.Spawn("Animator: {}\n").Get<Animator>().operator*();
    ExpectError("has no controller, so no parameter 'Speed'");
    animator.SetFloat("Speed", 1);
    sandbox.RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "");
}

TEST_F(AnimatorTest, AFaultyControllerIsALoggedErrorAndTheOldOneGoesOn) {
    ExpectError("Missing");
    animator.SetFloat("Speed", 1);
    animator.SetController(Asset<AnimatorController>("Test/Missing"));
    EXPECT_EQ(animator.Controller().Address(), "Test/Guest");
    Run(15);
    EXPECT_NEAR(BodyAt().z, 2, 1e-4f);
}
