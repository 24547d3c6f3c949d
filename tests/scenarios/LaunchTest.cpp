/*
 * Starts the game from its launch scene, waits for a playable hotel, then makes a change and quits
 * at once through the exit dialog. After a restart it looks for that change in the stored save.
 */
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/save/SavedGameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

}  // namespace

TEST(Launch, TheGameGoesFromTheLaunchSceneToTheFirstHotelAndEndsThroughTheExitDialog) {
    TempFolder data;
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
    ASSERT_TRUE(game.Until("Hotel/Lobby"));
    // The lobby object alone does not prove that loading has finished or that a session is active,
    // and the save data below is reached through the session.
    ASSERT_TRUE(game.RunUntil([] {
        const auto controller = ServiceLocator<HotelsController>::Get();
        return controller && !controller->IsLoading() && controller->ActiveSession();
    }));
    EXPECT_FALSE(game.FindFirst("LoadingCanvas")) << "the launch scene is gone";

    // bought just before quitting: the dialog stops game time, and the purchase must still be on disk
    GameData& gameData = ServiceLocator<GameSession>::Get()->Data();
    gameData.UnlockItem("Zone_9");
    gameData.Dirty();
    game.Press(engine::Key::Escape);
    ASSERT_TRUE(game.Tap("Exit/Panel/Confirm"));
    ASSERT_TRUE(game.RunUntil([&] { return game.HasEnded(); }, 2));
    game.Restart();
    const auto stored = game.Pref(std::string(SavedGameData::kKey));
    ASSERT_TRUE(stored);
    // The save is searched as raw text, so finding the id anywhere in it is enough.
    EXPECT_NE(std::get<std::string>(*stored).find("Zone_9"), std::string::npos);
}
