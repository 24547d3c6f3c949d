/*
 * Drives the shipped camera rig with injected touches and wheel notches and checks the follow
 * view, zoom limits and free panning. The fixture spawns a full-screen touch layer, the rig and a
 * player, but each test calls Initialize itself. Input takes effect only when frames run, so the
 * finger helpers run one after each injection. Panning also needs the touch layer handed over
 * through the camera seam; until then drags leave the free camera unused.
 */
#include "app/types/Types.h"
#include "characters/camera/CameraController.h"
#include "characters/camera/CameraSeams.h"
#include "characters/input/Input2DListener.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "support/Sandbox.h"

namespace {

using engine::Vec2;
using engine::Vec3;

/// The shipped rig over a player at the origin, and the interface's free-camera touch layer.
class CameraRigTest : public testing::Test {
protected:
    // Types are registered before the first Spawn, whose templates name them. The layer's anchors
    // span the whole canvas, so a press anywhere on the screen lands on it.
    CameraRigTest() {
        AddAllTypes(sandbox.Types());
        freeLayer = sandbox
                        .Spawn(R"(
Canvas: {}
children:
  Free: {UiRect: {anchorMin: 0, anchorMax: 1, size: 0}, HitArea: {}, Input2DListener: {}}
)")
                        .Find("Free")
                        ->Get<Input2DListener>();
        // These limits bound the free camera: x from -20 to 20 and z from -30 to 0. The panning
        // test runs into the upper one on both axes.
        rig = sandbox.Spawn("use: CameraRig\nwith: {minX: -20, maxX: 20, minZ: -30, maxZ: 0}")
                  .Get<CameraController>()
                  .Get();
        player = &engine::Object::Create("Player");
    }

    // Presses the finger if it is not down yet and moves it otherwise. A touch that is listed but
    // already released counts as not down, so the same number can press again.
    void Finger(std::int64_t finger, Vec2 at) {
        const bool down =
            std::any_of(engine::Input::Touches().begin(), engine::Input::Touches().end(),
                        [&](const engine::Touch& touch) { return touch.finger == finger && !touch.released; });
        down ? engine::Input::InjectMove(finger, at) : engine::Input::InjectPress(finger, at);
        sandbox.RunFrames();
    }
    void Lift(std::int64_t finger, Vec2 at) {
        engine::Input::InjectRelease(finger, at);
        sandbox.RunFrames();
    }
    /// One finger across the free layer, from the middle of the screen.
    void Drag(Vec2 by) {
        // Takes three frames: press, move, lift. The lift is at the point the move reached, so it
        // adds no travel.
        Finger(1, kMiddle);
        Finger(1, kMiddle + by);
        Lift(1, kMiddle + by);
    }
    Vec3 FreePosition() const { return rig->VirtualCameraFree()->Position(); }
    Vec3 FollowPosition() const { return rig->VirtualCamera()->Position(); }

    static constexpr Vec2 kMiddle{270, 480};

    Sandbox sandbox;
    engine::Ref<Input2DListener> freeLayer;
    CameraController* rig = nullptr;
    engine::Object* player = nullptr;
};

// Compares by distance rather than exactly, since positions come out of rotations and blends.
MATCHER_P(Near, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(CameraRigTest, TheFollowViewLooksDownAtThePlayerAndReportsEveryHalfUnit) {
    EXPECT_EQ(CameraController::Instance(), rig);
    rig->Initialize(*player);
    sandbox.RunFrames(2);
    const engine::Camera& camera = *rig->Camera();
    EXPECT_EQ(camera.fieldOfView, 60);
    EXPECT_EQ(camera.near, 4);
    EXPECT_EQ(camera.far, 90);
    // 45 degrees down, turned 18 degrees from +z towards -x, 25 units back from a point 1 above the feet
    const float level = 25 * std::cos(glm::radians(45.0f));
    // Comes to about (5.46, 18.68, -16.81), as the level distance is 25 * cos 45 = 17.68.
    const Vec3 expected{level * std::sin(glm::radians(18.0f)), 1 + 25 * std::sin(glm::radians(45.0f)),
                        -level * std::cos(glm::radians(18.0f))};
    EXPECT_THAT(camera.Position(), Near(expected));
    EXPECT_THAT(camera.Forward(), Near(glm::normalize(Vec3{0, 1, 0} - expected)));

    std::vector<Vec3> reported;
    engine::Tracked listener;
    CameraController::OnCameraPositionChanged().Add(
        &listener, [&](engine::Camera& moved) { reported.push_back(moved.Position()); });
    // Two steps of 0.2 make 0.4, short of the half unit; the third makes 0.6 and is reported.
    // Counting then starts again from the reported position, so twelve frames give four reports.
    for (int frame = 0; frame < 12; ++frame) {
        player->SetPosition(player->Position() + Vec3{0.2f, 0, 0});
        sandbox.RunFrames();
    }
    ASSERT_EQ(reported.size(), 4u) << "2.4 units of creeping, told at 0.6, 1.2, 1.8 and 2.4";
    EXPECT_NEAR(reported[0].x - expected.x, 0.6f, 1e-3);
    for (std::size_t i = 1; i < reported.size(); ++i) EXPECT_NEAR(reported[i].x - reported[i - 1].x, 0.6f, 1e-3);
}

TEST_F(CameraRigTest, TwoFingersZoomBothCamerasWithinTheirLimitsAndHoldTheTouchLayer) {
    rig->Initialize(*player);
    std::vector<Touch2DEvent> drags;
    engine::Tracked listener;
    freeLayer->onTouchMove.Add(&listener, [&](Touch2DEvent touch) { drags.push_back(touch); });

    Finger(1, {200, 480});
    Finger(2, {300, 480});
    EXPECT_TRUE(CameraController::IsScaling());
    // Both fingers move by the same amount, so they stay 100 pixels apart, and the ten frames show
    // that the view does not drift.
    engine::Input::InjectMove(1, {200, 400});
    engine::Input::InjectMove(2, {300, 400});
    sandbox.RunFrames(10);
    EXPECT_FLOAT_EQ(rig->VirtualCamera()->fieldOfView, 60) << "still at the distance they started at";
    EXPECT_TRUE(drags.empty()) << "the first finger moved, but a pinch holds the drags";

    struct Step {
        float spread;
        float seconds;
        float fieldOfView;
    };
    // 100 pixels wider narrows the view by 15 degrees a second, down to 30; closer widens it up to 70
    for (const Step& step : {Step{100, 1, 45}, Step{100, 2, 30}, Step{-40, 10, 70}}) {
        // The first finger stays at x 200, so the spread is the change from the starting 100
        // pixels. The view goes from 60 to 45 in a second, then reaches its limit of 30 after one
        // more. At -40 it widens by 15 * 0.4 = 6 degrees a second, so ten seconds would pass 70
        // and it stops there.
        Finger(2, {300 + step.spread, 400});
        // Finger has already run one frame with the new spread, so that frame is taken off the
        // time.
        sandbox.Run(step.seconds - Sandbox::kFrame);
        EXPECT_NEAR(rig->VirtualCamera()->fieldOfView, step.fieldOfView, 0.3f) << step.spread;
        EXPECT_EQ(rig->VirtualCameraFree()->fieldOfView, rig->VirtualCamera()->fieldOfView);
    }

    Lift(2, {260, 400});
    EXPECT_TRUE(CameraController::IsScaling()) << "the lifted finger counts for the frame it went up in";
    sandbox.RunFrames();
    EXPECT_FALSE(CameraController::IsScaling());
    // The finger went down at (200, 480), so the reported delta includes the movement made during
    // the pinch.
    Finger(1, {220, 400});
    ASSERT_EQ(drags.size(), 1u) << "the touch stayed pressed, and drags again";
    EXPECT_THAT(drags[0].TouchDelta(), Near(Vec3{20, -80, 0})) << "from the point where it went down";

    rig->ResetMainCamera();
    EXPECT_EQ(rig->VirtualCamera()->fieldOfView, 60);
    EXPECT_EQ(rig->VirtualCameraFree()->fieldOfView, 60);
}

TEST_F(CameraRigTest, TheWheelZoomsAsAPinchWouldWithinTheSameLimits) {
    rig->Initialize(*player);
    // each notch away from the player spreads by 1.1: the view narrows by that factor, and back
    engine::Input::InjectWheel(2);
    sandbox.RunFrames();
    // 60 / 1.21 is about 49.6 degrees.
    EXPECT_NEAR(rig->VirtualCamera()->fieldOfView, 60 / (1.1f * 1.1f), 0.01f);
    EXPECT_EQ(rig->VirtualCameraFree()->fieldOfView, rig->VirtualCamera()->fieldOfView);
    // Twenty notches back would widen the view far past 70, so this reaches the upper limit in a
    // single frame.
    engine::Input::InjectWheel(-20);
    sandbox.RunFrames();
    EXPECT_EQ(rig->VirtualCamera()->fieldOfView, 70);
    sandbox.RunFrames();
    EXPECT_EQ(rig->VirtualCamera()->fieldOfView, 70) << "a wheel at rest changes nothing";
}

TEST_F(CameraRigTest, TheFreeCameraPansInWorldAxesInsideItsLimits) {
    rig->Initialize(*player);
    sandbox.RunFrames();
    Drag({10, 0});
    EXPECT_FALSE(rig->FreeCameraUsing()) << "no interface yet";

    // Hands the rig its touch layer; the frame after it lets the rig pick the layer up before the
    // next drag.
    CameraSeams::FreeTouchLayer() = [this] { return freeLayer; };
    sandbox.RunFrames();
    // The player stands still, so this position serves as the reference for the rest of the test.
    const Vec3 follow = FollowPosition();
    Drag({10, 0});
    EXPECT_TRUE(rig->FreeCameraUsing());
    EXPECT_THAT(FreePosition(), Near(follow + Vec3{-3, 0, 0})) << "from the follow camera, 0.3 units a pixel";
    // Gives the blend from the follow camera time to end, so the real camera stands exactly at the
    // free one.
    sandbox.Run(1);
    EXPECT_TRUE(rig->VirtualCameraFree()->IsLive());
    EXPECT_THAT(rig->Camera()->Position(), Near(FreePosition()));

    Drag({0, 10});
    EXPECT_THAT(FreePosition(), Near(follow + Vec3{-3, 0, -3})) << "a later drag pans on from where it is";
    Drag({-200, 0});
    // 200 pixels would add 60 units to an x of about 2.46, so x stops at 20 while z keeps its
    // value.
    EXPECT_THAT(FreePosition(), Near(Vec3{20, follow.y, follow.z - 3})) << "stops at the edge on that axis only";
    Drag({0, -200});
    // z would go from about -19.8 to 40 and stops at 0.
    EXPECT_THAT(FreePosition(), Near(Vec3{20, follow.y, 0}));

    rig->ResetMainCamera();
    EXPECT_FALSE(rig->VirtualCameraFree()->IsEnabled());
    // Lets the blend back to the follow camera finish before the next drag.
    sandbox.Run(1);
    EXPECT_TRUE(rig->VirtualCamera()->IsLive());
    Drag({10, 0});
    EXPECT_THAT(FreePosition(), Near(follow + Vec3{-3, 0, 0})) << "free view starts again at the follow camera";
}

}  // namespace
