#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "playtest/Autoplayer.h"
#include "playtest/FrameStats.h"
#include "playtest/OffscreenDrawing.h"

namespace app {
class Game;
}

namespace engine {
class Application;
class Object;
class TypeRegistry;
}  // namespace engine

namespace playtest {

struct PlaytestOptions {
    /// Where the saved game lives; it must be writable.
    std::filesystem::path dataFolder;
    std::filesystem::path publisherFile;
    /// Laid over the shipped assets, for a test's own scenes.
    std::vector<std::filesystem::path> extraAssetFolders;
    std::uint64_t seed = 1;
    /// 2030-01-01T12:00:00Z
    engine::DateTime clockStart{std::chrono::sys_days{std::chrono::year{2030} / 1 / 1} + std::chrono::hours{12}};
    /// Renders every frame off screen, at the screen's size.
    bool draw = false;
    /// Those frames give up multisampling while they run slow, as the window's do on a software renderer.
    bool paceSamples = false;
    /// Registers a test's own behaviour types, at each start before the first scene is built.
    std::function<void(engine::TypeRegistry&)> extraTypes;
    /// The launch scene unless a test plays a scene of its own.
    std::string firstScene = "Launch";
};

/// What a verb that can fail came to.
struct Outcome {
    std::string error;

    static Outcome Ok() { return {}; }
    static Outcome Failed(std::string why) { return {std::move(why)}; }
    explicit operator bool() const { return error.empty(); }
};

/// The real game, played as a player plays it: through fingers and keys on a virtual clock at a fixed frame, as fast
/// as it runs. The scripted player's commands and the scenario tests both use it.
class Playtest {
public:
    static constexpr float kFrame = 1.0f / 30;
    /// How long `Until` and `Walk` keep trying.
    static constexpr float kPatience = 60;

    explicit Playtest(PlaytestOptions options);
    Playtest(const Playtest&) = delete;
    /// An orderly quit.
    ~Playtest();

    // Time

    void RunFrames(int count = 1);
    void Wait(float seconds);
    /// False when the condition did not come to hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = kPatience);
    /// Until an object of that name is active.
    Outcome Until(std::string_view name, float seconds = kPatience);

    // What a player does

    /// Steers the player there by dragging on the screen, and lets go.
    Outcome Walk(std::string_view name);
    /// Taps where the object shows: the middle of an interface rectangle, or a world object's position.
    Outcome Tap(std::string_view name);
    /// One finger from `from` to `to` in screen pixels (y up), moving evenly for `seconds`.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// Presses the key for one frame.
    void Press(engine::Key key);
    Outcome Autoplay(float seconds, bool videos, Autoplayer::Result& result);
    /// Replaces the game's own autoplayer.
    void SetAutoplayer(std::unique_ptr<Autoplayer> value) { autoplayer = std::move(value); }

    // What a player sees

    struct Found {
        std::string path;
        engine::Vec3 position{0};
        /// The label's text, when the object has one.
        std::optional<std::string> text;
    };
    std::vector<Found> Find(std::string_view name) const;
    /// The first active match, or null.
    engine::Object* FindFirst(std::string_view name) const;
    /// The text of the first match's label; empty when there is none.
    std::string Text(std::string_view name) const;
    std::optional<engine::Preferences::Value> Pref(std::string_view key) const;
    Outcome Shot(const std::filesystem::path& file);

    struct Stats {
        FrameStats::Figures frames;
        int objects = 0;
        int agents = 0;
        int drawCalls = 0;
        int triangles = 0;
        int errors = 0;
        std::uint64_t hash = 0;
    };
    /// Figures since the last call.
    Stats TakeStats();

    // The run

    /// Quits in order and starts again on the same data folder, as a player who closes the game and opens it.
    void Restart();
    /// The seed the run was started with.
    std::uint64_t Seed() const { return options.seed; }
    /// The game asked to end, as from its exit dialog.
    bool HasEnded() const;
    engine::Application& App();

private:
    void Start();
    void Quit();
    /// Lets the game catch up with a finger that has just gone down or up.
    void Settle();
    /// Opens the drawing on first use; null, with the reason, when there can be none.
    OffscreenDrawing* Drawing(std::string& why);
    void CountDrawing();

    PlaytestOptions options;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<OffscreenDrawing> drawing;
    /// The most in one picture since the last stats.
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    std::unique_ptr<Autoplayer> autoplayer;
    FrameStats frameStats;
    int errorsAtStats = 0;
};

}  // namespace playtest
