/*
 * Drives the player through simulated finger drags and checks how it walks, stops and falls. A
 * drag sets the wanted direction, turned to the camera's view, and time then has to pass before
 * speed and facing follow. So the tests run the sandbox after a drag before they measure, and they
 * read the wish apart from the speed, because a released walk still moves for a while.
 */
#include "PlayerFixture.h"
#include "characters/camera/CameraController.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kWalk = 5;  // 500 over 100, in units a second

TEST_F(PlayerTest, WalksTheWayOfTheFingerAtOneSpeedTurnedToTheCamera) {
    const engine::Ref<CameraController> rig = sandbox.Spawn("use: CameraRig").Get<CameraController>();
    sandbox.RunFrames();
    const Vec3 away = engine::Normalized(engine::Flat(rig->Camera()->Forward()));
    // The flat forward turned a quarter about the vertical axis: away (0, 0, 1) gives right (1, 0,
    // 0).
    const Vec3 right{away.z, 0, -away.x};
    StartWalker();

    struct Case {
        Vec2 drag;
        Vec3 way;
    };
    // A drag of one pixel walks as fast as one across the screen.
    for (const Case& c : {Case{{0, 200}, away}, Case{{150, 0}, right}, Case{{-1, 0}, -right}, Case{{0, -90}, -away}}) {
        SCOPED_TRACE(testing::Message() << c.drag.x << ", " << c.drag.y);
        Drag(c.drag);
        sandbox.Run(1);  // time to turn and reach full speed
        const Vec3 walked = WalkFor(1);
        EXPECT_NEAR(glm::length(walked), kWalk, 0.1f);
        // A dot product of 0.999 allows about 2.6 degrees between the walk and the expected way;
        // the 0.99 for the facing allows about 8.
        EXPECT_GT(glm::dot(engine::Normalized(walked), c.way), 0.999f);
        EXPECT_GT(glm::dot(player->Forward(), c.way), 0.99f) << "faces the way it walks";
        Release();
        sandbox.Run(2);
    }
}

TEST_F(PlayerTest, AStillFingerKeepsWalkingAndLiftingItEasesOut) {
    StartWalker();
    Drag({0, 40});
    sandbox.Run(1);
    EXPECT_NEAR(glm::length(WalkFor(1)), kWalk, 0.1f) << "the finger stood still all along";
    EXPECT_TRUE(Movement().IsActiveMoving());

    Release();
    EXPECT_EQ(Movement().WantedDirection(), Vec3{0});
    EXPECT_FALSE(Movement().IsActiveMoving());
    EXPECT_GT(Movement().Speed(), 0) << "the walk eases out";
    const float shown = Character().GetPlayerSkin()->Animator()->Animator()->GetFloat("Speed");
    EXPECT_GT(shown, 1);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Movement().Speed() == 0; }, 3));
    // The animator gets another second after the speed has reached zero, and its value is held to
    // a small bound instead of an exact zero.
    sandbox.Run(1);
    EXPECT_LT(Character().GetPlayerSkin()->Animator()->Animator()->GetFloat("Speed"), 0.01f);
}

TEST_F(PlayerTest, StopsOnAPauseAResumeOrALayerSwitchedOffUnderTheFinger) {
    StartWalker();
    const std::vector<std::pair<std::string, std::function<void()>>> stops = {
        {"pause", [] { engine::Application::Current().SetPaused(true); }},
        {"resume", [] { engine::Application::Current().SetPaused(false); }},
        {"layer off", [this] { layer->GetObject().SetActive(false); }},
    };
    // The order of the rows counts: the resume row starts from the paused state that the pause row
    // leaves behind.
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        layer->GetObject().SetActive(true);
        Drag({60, 60});
        sandbox.Run(0.5f);
        ASSERT_GT(Movement().Speed(), 0);
        stop();
        EXPECT_EQ(Movement().WantedDirection(), Vec3{0});
        EXPECT_FALSE(Movement().IsActiveMoving());
        EXPECT_TRUE(sandbox.RunUntil([&] { return Movement().Speed() == 0; }, 3));
        // Release() is for a press that the layer still holds. The raw release after it lifts the
        // finger in the input even when the layer has already let go, so the next row starts with
        // a fresh press.
        if (layer->IsPressed()) Release();
        engine::Input::InjectRelease(engine::Input::kMouseFinger, kMiddle);
        sandbox.RunFrames();
    }
}

TEST_F(PlayerTest, SinksInTheAirAtAConstantRateWhileSteering) {
    StartWalker();
    player->SetPosition({0, 3, 0});
    Drag({100, 0});
    const float before = player->Position().y;
    sandbox.Run(0.5f);
    EXPECT_NEAR(before - player->Position().y, 0.5f * PlayerMovement::FallSpeed * PlayerMovement::kFallShare, 0.1f);
    EXPECT_GT(glm::length(engine::Flat(player->Position())), 0.5f) << "steers on the way down";
    // Together with the half second above this has to cover 3 units, so the landing needs a fall
    // rate of at least 2 units a second.
    sandbox.Run(1);
    EXPECT_NEAR(player->Position().y, 0, 1e-4f);
}

}  // namespace
