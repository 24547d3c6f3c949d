/*
 * Base fixture for the tutorial tests: it prepares a save, starts the game on it and reads the
 * tutorial's progress back from the preferences. Order matters: values are written straight into
 * the database file first, then Start builds the game over the same data folder and waits until
 * the first hotel is ready. Restart and Travel end in that same wait, so a test can act as soon as
 * any of them returns.
 */
#pragma once

#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "characters/input/Input2DListener.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Price.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/UIController.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"
#include "ui/tutorial/Tutorial.h"

namespace tutorial {

/// The shipped game from a save that holds only what the test stored in it, played by touch. Videos end after a
/// second.
class TutorialGame : public testing::Test {
protected:
    using Step = Tutorial::Step;

    /// Into the save, before the game starts.
    void Store(const std::string& key, std::variant<int, std::string> value) const {
        sqlite3* database = nullptr;
        sqlite3_open((data.Path() / "prefs.sqlite").c_str(), &database);
        // The file may be new, so the table is made on demand. The value column has no declared
        // type, which lets SQLite keep an integer as an integer and a text as text.
        sqlite3_exec(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr,
                     nullptr);
        sqlite3_stmt* insert = nullptr;
        // Storing a key a second time replaces its value instead of failing on the primary key.
        sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO prefs VALUES (?, ?)", -1, &insert, nullptr);
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(insert, 2, *number);
        } else {
            sqlite3_bind_text(insert, 2, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
        }
        // A failure to prepare the statement shows here as well, since stepping a null statement
        // does not return SQLITE_DONE.
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // The statement must go before the connection: SQLite refuses to close one that still has
        // statements open.
        sqlite3_finalize(insert);
        sqlite3_close(database);
    }
    void StoreStep(Step step) const { Store(std::string(Tutorial::kStepKey), static_cast<int>(step)); }

    /// Starts the game in the first hotel; `gameSettings` is the remote game configuration.
    void Start(std::string_view gameSettings = "{}") {
        // The settings are pasted in as raw JSON, not as a quoted string, so {"isVipEnabled": 0}
        // becomes an object under "game_settings". The text passed must therefore be valid JSON
        // itself.
        scenes.Write("publisher.json", fmt::format(R"({{"video": {{"result": "success", "seconds": 1}},
            "game_settings": {}}})",
                                                   gameSettings));
        // The data folder outlives the game, so a test can reset the game, store other values and
        // start again.
        game.emplace(
            playtest::PlaytestOptions{.dataFolder = data.Path(), .publisherFile = scenes.Path() / "publisher.json"});
        Arrive("Hotel_1");
    }
    void Arrive(const std::string& hotel) {
        ASSERT_TRUE(game->RunUntil([&] { return InHotel(hotel); })) << hotel;
        game->Wait(3);  // the loader fades out
    }
    void Travel(const std::string& hotel) {
        ServiceLocator<HotelsController>::Get()->LoadHotel(hotel);
        // Arrival compares the scene's name, so the hotel being left cannot pass for the one
        // travelled to.
        Arrive(hotel);
    }
    void Restart() {
        game->Restart();
        Arrive("Hotel_1");
    }

    static bool InHotel(const std::string& hotel) {
        // Polled while the game is still starting, when there may be no controller or session yet;
        // either counts as not there.
        const auto controller = ServiceLocator<HotelsController>::Get();
        const GameSession* session = controller ? controller->ActiveSession() : nullptr;
        return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
    }
    static GameSession& Session() { return *ServiceLocator<GameSession>::Get(); }
    static void GiveDollars(float amount) { Session().CollectMoney(Price{Currency::Dollar, amount}); }

    // A save without a stored step counts as step 1.
    static Step CurrentStep() { return static_cast<Step>(PreferenceStore::GetInt(Tutorial::kStepKey, 1)); }
    bool RunUntilStep(Step step, float seconds = 60) {
        return game->RunUntil([step] { return CurrentStep() == step; }, seconds);
    }
    /// A tour or a camera show holds the joystick.
    static bool TouchesHeld() {
        // A missing UI, input layer or joystick counts as not held, so a wait for the touches to
        // be released does not hang on one.
        const engine::Ref<UIController> ui = UIController::Instance();
        engine::Object* layer = ui ? ui->InputManager() : nullptr;
        const auto joystick = layer ? layer->Get<Input2DListener>() : engine::Ref<Input2DListener>();
        return joystick && joystick->AreTouchesBlocked();
    }
    static bool PopupsAllowed() { return UIController::Instance()->Popups().PopupCreationAllowed(); }
    /// The arrow hangs over a place, and its copies over dirt spots.
    std::size_t ArrowsShown(std::string_view under = "Tutorial") const {
        return game->Find(fmt::format("{}/TutorialArrow", under)).size();
    }
    /// The names the first-play funnel has sent, in order.
    static std::vector<std::string> Sent() {
        const std::string text = PreferenceStore::GetString("sent_tutorial_states", "[]");
        // Exceptions are switched off: broken text parses to a discarded value, which is no array
        // and so gives an empty list.
        const nlohmann::ordered_json list = nlohmann::ordered_json::parse(text, nullptr, false);
        return list.is_array() ? list.get<std::vector<std::string>>() : std::vector<std::string>{};
    }
    /// Walks there once the camera has come back.
    void WalkTo(std::string_view place) {
        // Walking is done by touch, which has no effect while a tour or camera show blocks the
        // joystick.
        ASSERT_TRUE(game->RunUntil([] { return !TouchesHeld(); }, 10)) << "the camera comes back";
        const playtest::Outcome walked = game->Walk(place);
        ASSERT_TRUE(walked) << walked.error;
    }

    // Declared before the game so that they are destroyed after it.
    TempFolder data, scenes;
    std::optional<playtest::Playtest> game;
};

}  // namespace tutorial
