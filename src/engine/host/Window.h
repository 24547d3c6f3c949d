#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;
    /// The size on a screen that has room for it, in window units; a smaller screen gets the same shape, smaller.
    Vec2 size{540, 960};
    /// Multisampling of the window itself, done without where the driver has none. The renderer multisamples its own
    /// picture and draws the interface over the resolved one, so a window that multisampled as well would pay twice.
    int samples = 0;
};

/// The game's one window with its OpenGL ES 3.0 context, made current. It swaps as soon as it is asked: the host
/// holds the frame rate.
class Window {
public:
    /// Null, with a one-line reason in `error`, when there is no display or no OpenGL ES 3.0. SDL_VIDEODRIVER=offscreen
    /// asks for a window that is drawn off screen, at exactly the settings' size.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    Window(const Window&) = delete;
    ~Window();

    /// In window units, in which the mouse is reported.
    Vec2 Size() const;
    /// In pixels, in which the picture is drawn.
    Vec2 DrawableSize() const;
    /// Black, for a window that has nothing to show.
    void Clear();
    void Present();

    /// As the driver names it.
    const std::string& Renderer() const { return renderer; }
    /// Mesa's software rasteriser, which is slow to free and take back memory.
    bool IsSoftwareRenderer() const;
    int Samples() const { return samples; }

    /// The largest size of `wanted`'s shape, no larger than it, that fits within `usable`.
    static Vec2 Fit(Vec2 wanted, Vec2 usable);

private:
    Window() = default;
    bool Create(const WindowSettings& settings, int samplesWanted, std::string& error);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string renderer;
    int samples = 0;
    bool offscreen = false;
};

}  // namespace engine
