#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace engine {

/// The points of a frame at which engine systems run, in order. Behaviours and routines run in between.
enum class Phase {
    Input,    // then finished loads, OnStart, and OnFixedStep before each physics step
    Physics,  // once for each fixed step; then OnFrame and routines
    Tweens,
    Agents,
    Animators,    // then OnLateFrame
    Cameras,      // then end-of-frame routines and destruction
    Presentation  // layout, particles, sound: whatever follows the frame's final state
};

struct ApplicationSettings {
    std::string productName = "Test";
    std::string version = "0";
    /// Searched in order, so that a test can lay its own files over the shipped ones.
    std::vector<std::filesystem::path> assetFolders;
    /// Where the player's files live. With none, nothing is written to disk.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// With a start date the wall clock is virtual, and advances with the frames.
    std::optional<DateTime> virtualClockStart;
    Vec2 screenSize{540, 960};
};

/// The running game, without window, picture or sound device. There is one at a time; destroying it destroys every
/// object, routine and Service and resets every Static.
class Application {
public:
    explicit Application(ApplicationSettings settings);
    Application(const Application&) = delete;
    ~Application();

    static Application& Current();

    void RunFrame(float realSeconds);
    /// Adds a system's step to every frame; a Service does this in its constructor.
    void AddSystem(Phase phase, std::function<void()> step);

    const ApplicationSettings& Settings() const { return settings; }
    /// In pixels.
    Vec2 ScreenSize() const { return settings.screenSize; }
    void SetScreenSize(Vec2 size) { settings.screenSize = size; }
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    /// The host tells that the game left the screen, or came back.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    /// Asks the host to end the game after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// The orderly end, which the host calls before destroying the application: raises OnQuit, once.
    void Quit();

    Event<bool> OnPause;
    Event<> OnQuit;

private:
    void RunSystems(Phase phase);

    struct System {
        Phase phase;
        std::function<void()> step;
    };

    ApplicationSettings settings;
    std::vector<std::unique_ptr<System>> systems;
    int targetFrameRate = 60;
    bool paused = false;
    bool quitRequested = false;
    bool hasQuit = false;
    bool inFrame = false;
};

}  // namespace engine
