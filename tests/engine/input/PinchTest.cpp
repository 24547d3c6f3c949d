/*
 * Checks the zoom factor that two fingers and the mouse wheel produce together. The factor is the
 * current spread divided by the spread one frame earlier, times the wheel's steps, and it falls
 * back to 1 as soon as nothing changes. The order of injections and frames therefore decides what
 * each check compares.
 */
#include "engine/input/Input.h"
#include "support/Sandbox.h"

using namespace engine;

TEST(Pinch, IsTheChangeOfTheFirstTwoFingersSpreadSinceTheLastFrame) {
    Sandbox game;
    Input::InjectPress(1, {100, 100});
    Input::InjectPress(2, {200, 100});
    game.RunFrames();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1) << "a pinch starts with no change";

    Input::InjectMove(2, {250, 100});
    game.RunFrames();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1.5f);
    game.RunFrames();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1) << "fingers held apart zoom no further";

    Input::InjectMove(1, {175, 100});
    game.RunFrames();
    // The spread shrinks from 250 - 100 = 150 to 250 - 175 = 75, which halves it.
    EXPECT_FLOAT_EQ(Input::PinchScale(), 0.5f);

    // Another pair of fingers is another pinch, which starts afresh.
    Input::InjectRelease(1, {200, 100});
    // A lifted finger still counts in the frame of its release, so a second frame is needed before
    // it is gone.
    game.RunFrames();
    game.RunFrames();
    Input::InjectPress(3, {400, 100});
    game.RunFrames();
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1);

    Input::InjectMove(3, {450, 100});
    game.RunFrames();
    // Finger 2 still rests at 250, so the new pair's spread grows from 150 to 200.
    EXPECT_FLOAT_EQ(Input::PinchScale(), 200.0f / 150);
}

TEST(Pinch, TheWheelZoomsByAStepANotchForOneFrameAlongsideTheFingers) {
    Sandbox game;
    const float step = Input::kWheelPinchStep;
    struct Case {
        std::vector<float> notches;
        float scale;
    };
    for (const Case& turn :
         std::vector<Case>{{{1}, step}, {{1, 1}, step * step}, {{-1}, 1 / step}, {{0.5f, -0.5f}, 1}}) {
        for (const float notches : turn.notches) Input::InjectWheel(notches);
        game.RunFrames();
        EXPECT_NEAR(Input::PinchScale(), turn.scale, 1e-6f);
        game.RunFrames();
        EXPECT_FLOAT_EQ(Input::PinchScale(), 1);
    }

    Input::InjectPress(1, {0, 0});
    Input::InjectPress(2, {100, 0});
    game.RunFrames();
    Input::InjectMove(2, {200, 0});
    Input::InjectWheel(1);
    game.RunFrames();
    // The spread doubles from 100 to 200 and the notch multiplies that by one step.
    EXPECT_NEAR(Input::PinchScale(), 2 * step, 1e-6f);

    ExpectError("not finite");
    Input::InjectWheel(INFINITY);
    game.RunFrames();
    // The bad notch is dropped and the fingers rest, so the scale is 1.
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1);
}
