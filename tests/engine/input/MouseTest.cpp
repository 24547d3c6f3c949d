/*
 * Builds SDL events by hand, passes them through ForwardToInput and checks what Input reports
 * after the next frame. The helpers fill in only the fields a test cares about and leave the rest
 * zero. Positions start in window units, or as fractions of the window for fingers, with y down,
 * and must arrive in drawable pixels with y up. Mouse, fingers, wheel and keyboard all end in the
 * same Input state, so every test starts with its own Sandbox.
 */
#include <SDL.h>

#include "engine/host/SdlInput.h"
#include "engine/input/Input.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

constexpr Vec2 kWindow{540, 960};

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event event{};
    // The members of SDL_Event are a union whose structs all begin with the type, so setting it
    // here also sets event.type.
    event.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y};
    return event;
}

SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y};
    return event;
}

SDL_Event Keyboard(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}};
    return event;
}

SDL_Event Wheel(float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    // Only the precise amount is filled in and the whole-number y stays 0, so these tests pass
    // only if the fraction is what gets read.
    event.wheel = {.type = SDL_MOUSEWHEEL, .direction = direction, .preciseY = notches};
    return event;
}

// Demands that the event is accepted, which also holds for events that lead to no touch, such as
// hovering or the right button.
void Forward(const SDL_Event& event, Vec2 drawable = kWindow) { EXPECT_TRUE(ForwardToInput(event, kWindow, drawable)); }

}  // namespace

TEST(Mouse, IsOneFingerAtTheMiddleOfItsPixelWithYUp) {
    Sandbox game;
    struct Case {
        Vec2 drawable;
        int x, y;
        // Half a unit is added before scaling, and y is counted from the bottom: (100 + 0.5) * 2 =
        // 201 and (960 - 200 - 0.5) * 2 = 1519.
        Vec2 pixel;
    };
    // Twice as many pixels as window units on a high-density screen.
    for (const Case& at : std::vector<Case>{{kWindow, 0, 0, {0.5f, 959.5f}},
                                            {kWindow, 539, 959, {539.5f, 0.5f}},
                                            {kWindow * 2.0f, 100, 200, {201, 1519}}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y << " on " << at.drawable.x);
        Forward(Button(SDL_MOUSEBUTTONDOWN, at.x, at.y), at.drawable);
        game.RunFrames();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::TouchAt(0).finger, Input::kMouseFinger);
        EXPECT_EQ(Input::PointerPosition(), at.pixel);
        Forward(Button(SDL_MOUSEBUTTONUP, at.x, at.y), at.drawable);
        // The first frame still shows the lifted touch as released; only the second is without it.
        game.RunFrames(2);
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST(Mouse, DragsWithTheLeftButtonOnlyAndLeavesATouchScreensCopiesAlone) {
    Sandbox game;
    Forward(Motion(10, 10));
    Forward(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // SDL gives this mouse id to the mouse events it makes out of touches. The finger also sends
    // its own event, so taking both would count it twice.
    Forward(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    game.RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0) << "hovering, the right button and a finger's mouse copy are no touch";

    Forward(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    game.RunFrames();
    Forward(Motion(20, 30));
    game.RunFrames();
    EXPECT_EQ(Input::PointerPosition(), Vec2(20.5f, 929.5f));
    // The release lies away from the last motion, so its own position must move the pointer.
    Forward(Button(SDL_MOUSEBUTTONUP, 40, 50));
    game.RunFrames();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(40.5f, 909.5f));
}

TEST(Mouse, FingersKeepTheirIdsAndComeAsFractionsOfTheWindow) {
    Sandbox game;
    const Vec2 drawable = kWindow * 2.0f;
    Forward(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), drawable);
    Forward(Finger(SDL_FINGERDOWN, 9, 1, 1), drawable);
    game.RunFrames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::TouchAt(0).finger, 7);
    // Fractions scale straight to the drawable, with no half pixel added: 0.25 * 1080 = 270 and (1
    // - 0.25) * 1920 = 1440.
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(270, 1440));
    EXPECT_EQ(Input::TouchAt(1).position, Vec2(1080, 0));

    Forward(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), drawable);
    Forward(Finger(SDL_FINGERUP, 9, 1, 1), drawable);
    game.RunFrames();
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(540, 960));
    EXPECT_TRUE(Input::TouchAt(1).released);
}

TEST(Mouse, TheWheelPinchesAndKeysComeOncePerStrokeByName) {
    Sandbox game;
    Forward(Wheel(2));
    game.RunFrames();
    EXPECT_NEAR(Input::PinchScale(), Input::kWheelPinchStep * Input::kWheelPinchStep, 1e-6f);
    // A flipped wheel reports its amount with the sign reversed, so one positive notch here zooms
    // out by a step.
    Forward(Wheel(1, SDL_MOUSEWHEEL_FLIPPED));
    game.RunFrames();
    EXPECT_NEAR(Input::PinchScale(), 1 / Input::kWheelPinchStep, 1e-6f);

    Forward(Keyboard(SDL_KEYDOWN, SDLK_AC_BACK));
    Forward(Keyboard(SDL_KEYDOWN, SDLK_t));
    Forward(Keyboard(SDL_KEYDOWN, SDLK_q));
    game.RunFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape)) << "a phone's back button is Escape";
    EXPECT_TRUE(Input::KeyPressed(Key::T));

    Forward(Keyboard(SDL_KEYUP, SDLK_t));
    game.RunFrames();
    // T is up by now, so a repeat taken for a stroke would show it as held.
    Forward(Keyboard(SDL_KEYDOWN, SDLK_t, 1));
    game.RunFrames();
    EXPECT_FALSE(Input::IsKeyDown(Key::T)) << "the keyboard's repeats are not strokes";

    SDL_Event other{};
    other.type = SDL_CLIPBOARDUPDATE;
    EXPECT_FALSE(ForwardToInput(other, kWindow, kWindow));
}
