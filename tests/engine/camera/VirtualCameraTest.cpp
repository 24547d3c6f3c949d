/*
 * Runs frames with a Camera and CameraBrain on one object and watches which VirtualCamera the
 * brain follows and where the view ends up. Priority picks the live camera, and among equals the
 * one enabled last; the brain cuts to its first camera and blends to later ones. Changes take hold
 * when a frame runs, so the tests change something, run frames and then look at the view.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class VirtualCameraTest : public testing::Test {
protected:
    VirtualCamera& Place(const std::string& name, int priority, const Vec3& at, bool active = true) {
        Object& object = sandbox.Spawn(fmt::format("at: [{}, {}, {}]\nactive: {}\nVirtualCamera: {{priority: {}}}\n",
                                                   at.x, at.y, at.z, active, priority));
        object.SetName(name);
        return *object.Get<VirtualCamera>();
    }
    std::string Live() const {
        const Ref<VirtualCamera> live = brain.LiveCamera();
        return live ? live->Name() : "none";
    }
    Vec3 Shown() const { return view.GetObject().Position(); }

    Sandbox sandbox;
    // Members are initialised in the order they are declared, so the sandbox must precede the
    // object, and the object the components taken from it.
    Object& rig = sandbox.Spawn("Camera: {}\nCameraBrain: {}\n");
    Camera& view = *rig.Get<Camera>();
    CameraBrain& brain = *rig.Get<CameraBrain>();
};

}  // namespace

TEST_F(VirtualCameraTest, TheHighestPriorityIsLiveAndAmongEqualsTheOneEnabledLast) {
    VirtualCamera& a = Place("A", 10, Vec3{0});
    VirtualCamera& b = Place("B", 10, Vec3{0});
    VirtualCamera& low = Place("Low", 5, Vec3{0});
    struct Step {
        std::function<void()> change;
        std::string live;
    };
    // Each step builds on the ones before. Once Low is destroyed A wins the tie with B, as A was
    // enabled last, in the fourth step.
    const Step steps[] = {
        {[] {}, "B"},
        {[&] { b.SetActive(false); }, "A"},
        {[&] { b.SetActive(true); }, "B"},
        {[&] { a.SetEnabled(false), a.SetEnabled(true); }, "A"},
        {[&] { low.priority = 11; }, "Low"},
        {[&] {
             low.GetObject().Destroy();
             sandbox.RunFrames();  // destruction waits for the end of the frame
         },
         "A"},
        {[&] { a.SetEnabled(false), b.SetEnabled(false); }, "A"},  // the view stays where it was
    };
    for (const Step& step : steps) {
        step.change();
        sandbox.RunFrames();
        EXPECT_EQ(Live(), step.live);
    }
    // The brain still names A after both are disabled, but A itself no longer counts as live.
    EXPECT_FALSE(a.IsLive());
}

TEST_F(VirtualCameraTest, ANewLiveCameraIsReachedByAnEasedBlendOfSevenTenthsOfASecond) {
    VirtualCamera& first = Place("First", 10, {0, 0, 0});
    first.fieldOfView = 40;
    sandbox.RunFrames();
    EXPECT_EQ(Shown(), Vec3(0, 0, 0));  // the first camera is cut to
    EXPECT_FLOAT_EQ(view.fieldOfView, 40);

    VirtualCamera& second = Place("Second", 20, {10, 0, 0});
    second.fieldOfView = 60;
    const float frame = 0.035f;
    std::vector<float> xs;
    for (int i = 0; i < 20; ++i) {
        sandbox.App().RunFrame(frame);
        xs.push_back(Shown().x);
    }
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_LT(xs[0], 0.1f);        // eased in: it starts slowly
    // xs[9] is taken after ten frames of 0.035 s, 0.35 s of 0.7 s.
    EXPECT_NEAR(xs[9], 5, 1e-3f);  // half way at half the time
    EXPECT_GT(xs[18], 9.9f);       // and eased out
    EXPECT_NEAR(xs[19], 10, 1e-4f);
    EXPECT_FLOAT_EQ(view.fieldOfView, 60);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_FLOAT_EQ(CameraBrain::kDefaultBlendTime, 20 * frame);

    // Going back in mid-blend starts from where the view is, not from the far camera.
    second.SetEnabled(false);
    for (int i = 0; i < 10; ++i) sandbox.App().RunFrame(frame);
    EXPECT_NEAR(Shown().x, 5, 1e-3f);
    second.SetEnabled(true);
    sandbox.App().RunFrame(frame);
    // The new blend starts at 5; one starting from First would show an x near 0 here.
    EXPECT_GT(Shown().x, 5);
    EXPECT_LT(Shown().x, 5.1f);
}

TEST_F(VirtualCameraTest, AFollowingCameraKeepsItsTargetInTheMiddleOfTheView) {
    // The hotel's view: 25 units from a point 1 above the player's feet, 45 degrees down, turned 18 degrees towards -x.
    Object& player = sandbox.Spawn("at: [4, 0, 7]\n");
    Object& follow = sandbox.Spawn(
        "VirtualCamera: {offset: [0, 1, 0], lookAtOffset: [0, 1, 0], distance: 25, pitch: 45, heading: -18}\n");
    follow.Get<VirtualCamera>()->Track(player);
    view.near = 4;
    view.far = 90;
    for (const Vec3& at : {Vec3{4, 0, 7}, Vec3{-6, 0, 2}}) {
        player.SetPosition(at);
        sandbox.RunFrames();
        const Vec3 aim = Normalized(at + kUp - Shown());
        // The aim is forward turned by pitch and then heading, about (-0.219, -0.707, 0.672).
        ExpectNear(aim,
                   {-std::sin(glm::radians(18.0f)) * std::cos(glm::radians(45.0f)), -std::sin(glm::radians(45.0f)),
                    std::cos(glm::radians(18.0f)) * std::cos(glm::radians(45.0f))},
                   1e-5f);
        // The point aimed at is in the middle, and its depth equals the camera's distance of 25.
        ExpectNear(view.WorldToViewport(at + kUp), {0.5f, 0.5f, 25}, 1e-4f);
        ExpectNear(view.GetObject().Forward(), aim, 1e-5f);
    }
    // About 33 pixels to a unit at the player.
    const Vec3 player1 = player.Position() + kUp;
    // A step along the camera's right keeps the depth at 25, so the difference is the scale there.
    // With a field of view of 60 degrees it is 480 / (25 * tan 30), about 33.3.
    const float pixels = view.WorldToScreen(player1 + view.GetObject().Right()).x - view.WorldToScreen(player1).x;
    EXPECT_NEAR(pixels, 33, 0.5f);
}
