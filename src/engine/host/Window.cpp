/*
 * Brings up SDL's video, a window and an OpenGL ES 3 context, and takes them down again. Open
 * decides whether the video driver will do, then lets Create try with the multisampling asked for
 * and, if that fails, once more without. From the moment a Window object exists its destructor
 * owns the clean-up, including the video subsystem, so a failed attempt needs no more than
 * dropping the object.
 */
#include "engine/host/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

/// Room for the title bar and frame, which the display's usable area still has to hold.
constexpr float kDecorationAllowance = 48;
// SDL takes these sizes as minimums; the driver may give more. The colour bits are for each
// channel.
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr int kColourBits = 8;

std::string GlText(GLenum name) {
    // glGetString gives null when it fails, for instance with no current context, and a
    // std::string may not be built from null.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

// Success shows in the pointer, not in `error`: when the second attempt works, the text of the
// first failure is still there.
std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    // A touch screen's fingers come as fingers only; the game makes its own mouse into a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    // Where no display is found SDL draws off screen instead, which only a player who asked for it wants.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current ? current : "";
    const bool offscreen = driver == "offscreen" || driver == "dummy";
    if (offscreen && !SDL_getenv("SDL_VIDEODRIVER")) {
        // No Window exists yet whose destructor would do this, so the subsystem is given back by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display: set DISPLAY or WAYLAND_DISPLAY";
        return nullptr;
    }
    auto opened = std::unique_ptr<Window>(new Window());
    // Has to be set before Create, which reads it to choose the window's size.
    opened->offscreen = offscreen;
    if (opened->Create(settings, settings.samples, error)) return opened;
    if (settings.samples > 0 && opened->Create(settings, 0, error)) return opened;
    return nullptr;
}

// Runs after a failed Create as well, so either handle may be null. The context goes before the
// window it was made for, and both go before the video subsystem.
Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Create(const WindowSettings& settings, int samplesWanted, std::string& error) {
    // A second attempt starts on the same object, so whatever the first one left is removed. The
    // handles are set to null because a failure further down returns early, and the destructor
    // would otherwise delete them again.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;

    // SDL keeps these attributes globally and uses them when the window and context are created.
    // They are therefore reset first and all set before SDL_CreateWindow.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samplesWanted > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samplesWanted);

    // Stays the wanted size off screen or when the bounds can't be read, so that Fit then changes
    // nothing.
    Vec2 usable = settings.size;
    SDL_Rect bounds;
    // An off-screen display's size is made up, and a picture drawn off screen is wanted at its own size.
    if (!offscreen && SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
        usable = {static_cast<float>(bounds.w), static_cast<float>(bounds.h) - kDecorationAllowance};
    }
    // On a usable area of 1366 x 768 the height left is 768 - 48 = 720, so 540 x 960 is scaled by
    // 0.75 to 405 x 720.
    const Vec2 size = Fit(settings.size, usable);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(size.x), static_cast<int>(size.y),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = fmt::format("no window with OpenGL ES 3.0: {}", SDL_GetError());
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError());
        return false;
    }
    // The text can be read here because creating the context also made it current.
    const std::string version = GlText(GL_VERSION);
    // Later 3.x versions pass too. An empty text, or one from desktop OpenGL that begins with a
    // number, does not.
    if (!version.starts_with("OpenGL ES 3")) {
        error = fmt::format("OpenGL ES 3.0 is not available: the driver offers \"{}\"", version);
        return false;
    }
    renderer = GlText(GL_RENDERER);
    // The host holds the frame rate by sleeping, which a blocking swap would upset.
    SDL_GL_SetSwapInterval(0);
    // Holds what the driver granted, which can differ from `samplesWanted`.
    if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples) != 0) samples = 0;
    return true;
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Clear() {
    const Vec2 size = DrawableSize();
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

bool Window::IsSoftwareRenderer() const {
    // Searches for a part of the text, as drivers add details around the name.
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast"},
                               [&](const char* name) { return renderer.find(name) != std::string::npos; });
}

Vec2 Window::Fit(Vec2 wanted, Vec2 usable) {
    // A side of zero would be divided by below.
    if (wanted.x <= 0 || wanted.y <= 0) return wanted;
    const float scale = std::min({1.0f, usable.x / wanted.x, usable.y / wanted.y});
    // Rounding down keeps the size within `usable`. The lower bound of 1 still gives a valid
    // window when `usable` is tiny, or negative after the decoration was taken off.
    return glm::max(glm::floor(wanted * scale), Vec2{1});
}

}  // namespace engine
