#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

/// The keys the game reads. Escape is also a phone's back button.
NAMED_ENUM(Key, Escape, A, M, T);

/// A finger on the screen. Positions are in screen pixels, from the bottom left corner with y up, like the rest of
/// the engine's screen space.
struct Touch {
    std::int64_t finger = 0;
    Vec2 position{0};
    /// Where it went down.
    Vec2 start{0};
    /// It went down in this frame.
    bool pressed = false;
    /// It was lifted in this frame, and is still listed until the next one.
    bool released = false;
};

/// What the player does with the screen and the keys, as of this frame. The frame's input step takes in what arrived
/// since the last one, so that the state holds still while the frame runs. The window feeds it, and so do the
/// scripted player and tests, all through the Inject functions; none of this needs a window.
///
/// A frame sees at most one press and one release of each finger and key: a tap that goes down and up between two
/// frames is down in one frame and released in the next.
namespace Input {

/// The mouse's left button is this finger, so that the game sees a mouse as a touch screen.
inline constexpr std::int64_t kMouseFinger = -1;
/// Each notch of the wheel zooms as far as two fingers that spread apart by this factor.
inline constexpr float kWheelPinchStep = 1.1f;

/// The fingers on the screen, the earliest first; those lifted in this frame are included.
const std::vector<Touch>& Touches();
int TouchCount();
/// Throws std::out_of_range unless 0 <= index < TouchCount().
const Touch& TouchAt(int index);

/// The pointer is the first finger. Once every finger is gone it stays where the last one was lifted.
Vec2 PointerPosition();
/// A finger is on the screen; one lifted in this frame no longer counts.
bool IsPointerDown();
bool PointerPressed();
bool PointerReleased();

/// How much the first two fingers spread apart since the last frame, as a factor, times kWheelPinchStep for each notch
/// the wheel turned away from the player; 1 when nothing pinched.
float PinchScale();

bool IsKeyDown(Key key);
/// The key went down in this frame.
bool KeyPressed(Key key);

/// Pressing a finger that is already down moves it; moving or lifting one that is not down does nothing. A position
/// that is not finite is a logged error, and is dropped.
void InjectPress(std::int64_t finger, Vec2 position);
void InjectMove(std::int64_t finger, Vec2 position);
void InjectRelease(std::int64_t finger, Vec2 position);
/// Notches away from the player are positive, and zoom in.
void InjectWheel(float notches);
void InjectKey(Key key, bool down);
/// Lifts every finger and key, as when the window loses the focus and hears no more of them.
void InjectReleaseAll();

/// Logs each press and release of fingers and keys as it reaches the game, for checks from outside the process.
void SetLogged(bool logged);

}  // namespace Input
}  // namespace engine
