#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace engine {
class Application;
}

namespace app {

/// How a run of the game is set up: what the window, the command line or the scripted player decide.
struct GameOptions {
    std::filesystem::path dataFolder;
    /// Merged over the shipped publisher settings by the SDK stand-ins.
    std::filesystem::path publisherFile;
    /// Laid over the shipped assets, in order, for tests and authoring.
    std::vector<std::filesystem::path> extraAssetFolders;
    std::uint64_t seed = 1;
    /// With one, the wall clock is virtual and starts there.
    std::optional<engine::DateTime> clockStart;
    engine::Vec2 screenSize{540, 960};
    /// The launch scene, or a test's own scene in its place.
    std::string firstScene = "Launch";
};

/// The game's start-up, shared by the program and the scripted player so that both start the same way: makes the
/// application, registers the game's types, starts the publisher SDK and begins loading the first scene.
class Game {
public:
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    ~Game();

    engine::Application& App() { return *application; }

    /// `$XDG_DATA_HOME/vacancy`, or its usual place below the home folder.
    static std::filesystem::path DefaultDataFolder();
    /// The build puts them beside each program.
    static std::filesystem::path ShippedAssets();

private:
    std::unique_ptr<engine::Application> application;
};

}  // namespace app
