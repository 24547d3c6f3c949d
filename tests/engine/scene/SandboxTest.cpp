/*
 * Checks the test harness itself: how far it advances time, how its files overlay the assets and
 * how it spawns objects from text.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

TEST(Sandbox, RunsWholeFramesOfAThirtiethOfASecond) {
    Sandbox sandbox;
    sandbox.Run(1);
    EXPECT_EQ(Time::FrameCount(), 30);
    EXPECT_TRUE(sandbox.RunUntil([] { return Time::FrameCount() == 40; }));
    EXPECT_EQ(Time::FrameCount(), 40);
    EXPECT_FALSE(sandbox.RunUntil([] { return false; }, 1));
    // The failed wait adds its one second to the 40 frames; the tolerance allows for the exact
    // frame on which it gives up.
    EXPECT_NEAR(Time::Now(), 40 * Sandbox::kFrame + 1, 2 * Sandbox::kFrame);
}

TEST(Sandbox, LaysItsFilesOverTheShippedAssetsAndCleansUp) {
    std::filesystem::path data;
    {
        // The inner scope ends the sandbox, so the last check can see its folder gone.
        Sandbox sandbox{{{"data/Note.txt", "from the test"}}};
        data = sandbox.DataFolder();
        EXPECT_EQ(AssetFiles::ReadText("data/Note.txt"), "from the test");
        EXPECT_TRUE(std::filesystem::is_directory(data));
        EXPECT_EQ(sandbox.App().Settings().dataFolder, data);
        // A restart replaces the application but keeps the data folder.
        sandbox.Restart();
        EXPECT_EQ(sandbox.App().Settings().dataFolder, data);
    }
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(Sandbox, SpawnsFromTemplateText) {
    Sandbox sandbox;
    Object& spawned = sandbox.Spawn("at: [1, 2, 3]\nchildren: {Lid: {}}\n");
    EXPECT_EQ(spawned.Position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(spawned.Find("Lid"));
    EXPECT_EQ(spawned.SceneName(), Scenes::ActiveName());
}

}  // namespace
