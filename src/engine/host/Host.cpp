#include "engine/host/Host.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/Log.h"
#include "engine/host/HapticRumble.h"
#include "engine/host/Presenter.h"
#include "engine/host/SdlInput.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

/// Used when the game asks for no rate: a loop that never sleeps would take a whole processor.
constexpr int kFallbackFrameRate = 60;
/// How often a game off the screen wakes to see whether it was told to end.
constexpr int kHiddenWaitMilliseconds = 100;

/// Written by a signal handler, so it can be nothing but this; there is one host in a process.
volatile std::sig_atomic_t endSignalled = 0;

void OnEndSignal(int /*signal*/) { endSignalled = 1; }

/// Sleeps until the next frame is due, and says when that was.
Clock::time_point Pace(Clock::time_point due, int frameRate) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (frameRate > 0 ? frameRate : kFallbackFrameRate)));
    const auto now = Clock::now();
    due += period;
    // After a stall the rate starts over from now, rather than hurrying to catch up.
    if (due + period < now) due = now;
    std::this_thread::sleep_until(due);
    return due;
}

}  // namespace

std::unique_ptr<Host> Host::Open(const WindowSettings& settings, std::string& error) {
    // The host hears the signals itself, so that they end the game in order even while it is off the screen.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> window = Window::Open(settings, error);
    if (!window) return nullptr;
    endSignalled = 0;
    std::signal(SIGTERM, OnEndSignal);
    std::signal(SIGINT, OnEndSignal);
    return std::unique_ptr<Host>(new Host(std::move(window)));
}

Host::~Host() {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

void Host::Run(Application& application) {
    HapticRumble haptics;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!IsEnding(application)) {
        HandleEvents(application);
        if (IsOffScreen()) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, kHiddenWaitMilliseconds)) Handle(event, application);
            // The time away is no frame time: the game was not running.
            last = due = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        const Vec2 drawableSize = window->DrawableSize();
        application.SetScreenSize(drawableSize);
        application.RunFrame(seconds);
        Draw(drawableSize);
        due = Pace(due, application.TargetFrameRate());
    }
    application.Quit();
}

bool Host::IsEnding(const Application& application) const {
    return closed || endSignalled || application.IsQuitRequested();
}

void Host::HandleEvents(Application& application) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, application);
}

void Host::Handle(const SDL_Event& event, Application& application) {
    const bool wasAway = IsAway();
    if (event.type == SDL_QUIT) {
        closed = true;
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
        hidden = event.type == SDL_APP_WILLENTERBACKGROUND;
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindow(event.window.event);
    } else {
        ForwardToInput(event, window->Size(), window->DrawableSize());
    }
    const bool away = IsAway();
    if (away == wasAway) return;
    // Away from the window, the game would never hear the fingers and keys that are held come up.
    if (away) Input::InjectReleaseAll();
    Log::Info(away ? "Paused: the window is away" : "Resumed: the window is back");
    application.SetPaused(away);
}

void Host::HandleWindow(std::uint8_t change) {
    // Hidden and minimised are kept apart: a window can be reported restored while it is still hidden.
    switch (change) {
        case SDL_WINDOWEVENT_CLOSE:
            closed = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            break;
        default:
            break;
    }
}

void Host::Draw(Vec2 drawableSize) {
    if (presenter) {
        Log::Catching("Drawing", [&] { presenter->Draw(drawableSize); });
    } else {
        window->Clear();
    }
    window->Present();
}

}  // namespace engine
