/*
 * Turns SDL's mouse, wheel, finger and key events into calls of Input's Inject functions. Nothing
 * is remembered between calls: the caller passes both window sizes with each event, and positions
 * are converted before they are injected. The result tells only that the kind of event belongs to
 * input, so an event that is swallowed, such as a right click, still gives true.
 */
#include "engine/host/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"

namespace engine {

namespace {

// SDL keycodes follow the keyboard layout, so the key that types the letter counts, wherever it
// sits. The caller drops a key without a match here.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_a:
            return Key::A;
        case SDLK_m:
            return Key::M;
        case SDLK_t:
            return Key::T;
        default:
            return std::nullopt;
    }
}

Vec2 MousePixel(int x, int y, Vec2 windowSize, Vec2 drawableSize) {
    // A window with no width or height gets a scale of 1, since dividing by zero would give
    // positions that are not finite, which Input refuses. With a window of 540 x 960 and a
    // drawable of 1080 x 1920 the scale is 2, and the mouse at (0, 0) lands on (1, 1919).
    const Vec2 scale = windowSize.x > 0 && windowSize.y > 0 ? drawableSize / windowSize : Vec2{1};
    const Vec2 fromTop = (Vec2{static_cast<float>(x), static_cast<float>(y)} + 0.5f) * scale;
    return {fromTop.x, drawableSize.y - fromTop.y};
}

// Needs no window size, as the fractions apply to the drawable directly: (0.25, 0.5) on 1080 x
// 1920 is (270, 960).
Vec2 FingerPixel(const SDL_TouchFingerEvent& finger, Vec2 drawableSize) {
    return {finger.x * drawableSize.x, (1 - finger.y) * drawableSize.y};
}

}  // namespace

bool ForwardToInput(const SDL_Event& event, Vec2 windowSize, Vec2 drawableSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch screen's own copy of a finger as a mouse: the finger itself comes as well.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            const Vec2 at = MousePixel(event.button.x, event.button.y, windowSize, drawableSize);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::InjectPress(Input::kMouseFinger, at);
            } else {
                Input::InjectRelease(Input::kMouseFinger, at);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::InjectMove(Input::kMouseFinger,
                                  MousePixel(event.motion.x, event.motion.y, windowSize, drawableSize));
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // SDL negates the amounts of a flipped wheel, so a second negation gives both
                // kinds the same sign for the same turn. preciseY keeps the fractions of a notch
                // that smooth wheels and touchpads report.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::InjectWheel(event.wheel.preciseY * flip);
            }
            return true;
        case SDL_FINGERDOWN:
            Input::InjectPress(event.tfinger.fingerId, FingerPixel(event.tfinger, drawableSize));
            return true;
        case SDL_FINGERMOTION:
            Input::InjectMove(event.tfinger.fingerId, FingerPixel(event.tfinger, drawableSize));
            return true;
        case SDL_FINGERUP:
            Input::InjectRelease(event.tfinger.fingerId, FingerPixel(event.tfinger, drawableSize));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The game counts presses, not the keyboard's repeats.
            if (event.key.repeat == 0) {
                if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
                    Input::InjectKey(*key, event.type == SDL_KEYDOWN);
                }
            }
            return true;
        default:
            return false;
    }
}

}  // namespace engine
