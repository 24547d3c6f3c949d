#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/host/Window.h"

union SDL_Event;

namespace engine {

class Application;
class Presenter;

/// Runs an application in the window, frame after frame, with real frame times and the application's target frame
/// rate held by sleeping. It feeds Input and the haptics device, tells the game when it leaves the screen or the
/// focus and when it comes back (Application::SetPaused), and ends in order on a closed window, SIGTERM, SIGINT or
/// the game's own request. While minimised or hidden nothing runs and nothing is drawn.
class Host {
public:
    /// Null, with a one-line reason in `error`, when there is no display or no OpenGL ES 3.0.
    static std::unique_ptr<Host> Open(const WindowSettings& settings, std::string& error);
    Host(const Host&) = delete;
    ~Host();

    Window& GetWindow() { return *window; }
    /// Draws every frame; without one the window stays black. It must outlive Run, or be taken back with null.
    void SetPresenter(Presenter* value) { presenter = value; }

    /// Returns once the game is to end, after Application::Quit. The application's screen size follows the window's
    /// drawable size.
    void Run(Application& application);

private:
    explicit Host(std::unique_ptr<Window> window) : window(std::move(window)) {}
    void HandleEvents(Application& application);
    void Handle(const SDL_Event& event, Application& application);
    void HandleWindow(std::uint8_t change);
    void Draw(Vec2 drawableSize);
    bool IsEnding(const Application& application) const;
    bool IsOffScreen() const { return hidden || minimised; }
    bool IsAway() const { return IsOffScreen() || !focused; }

    std::unique_ptr<Window> window;
    Presenter* presenter = nullptr;
    bool minimised = false;
    bool hidden = false;
    bool focused = true;
    bool closed = false;
};

}  // namespace engine
