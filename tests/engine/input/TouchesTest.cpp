/*
 * Feeds finger and key events to Input and checks what each following frame sees. Injected events
 * wait until a frame's input step, and a finger's press and release never share a frame, so a fast
 * tap is spread over several. A released finger stays in the list for one more frame, and the
 * pointer follows the finger at index 0. The tests also cover events that must be ignored,
 * releasing everything at once, logging and a restart.
 */
#include <stdexcept>

#include "engine/input/Input.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

constexpr std::int64_t kFinger = 1;
constexpr std::int64_t kOtherFinger = 2;

// The two flags describe the touch at index 0 only; count covers all fingers.
struct Seen {
    int count;
    bool pressed;
    bool released;
    bool pointerDown;
};

/// What a frame sees of the pointer, in brief.
Seen Look() {
    // TouchAt throws for an index without a touch, so the flags are asked for only when there is
    // one.
    const bool any = Input::TouchCount() > 0;
    return {Input::TouchCount(), any && Input::TouchAt(0).pressed, any && Input::TouchAt(0).released,
            Input::IsPointerDown()};
}

MATCHER_P4(IsSeen, count, pressed, released, pointerDown, "") {
    return arg.count == count && arg.pressed == pressed && arg.released == released && arg.pointerDown == pointerDown;
}

}  // namespace

TEST(Touches, AreLatchedByTheInputStepAndPressedAndReleasedForOneFrameEach) {
    Sandbox game;
    Input::InjectPress(kFinger, {10, 20});
    EXPECT_EQ(Input::TouchCount(), 0) << "seen before the frame's input step";

    game.RunFrames();
    EXPECT_THAT(Look(), IsSeen(1, true, false, true));
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));

    Input::InjectMove(kFinger, {30, 40});
    game.RunFrames();
    EXPECT_THAT(Look(), IsSeen(1, false, false, true));
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(30, 40));
    // Moving changes the position, while start keeps the place of the press.
    EXPECT_EQ(Input::TouchAt(0).start, Vec2(10, 20));

    Input::InjectRelease(kFinger, {50, 60});
    game.RunFrames();
    // In the frame of the release the touch is still listed, but the pointer already counts as up.
    EXPECT_THAT(Look(), IsSeen(1, false, true, false));
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 60));

    game.RunFrames();
    EXPECT_THAT(Look(), IsSeen(0, false, false, false));
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 60)) << "the pointer stays where it was lifted";
}

TEST(Touches, ATapFasterThanAFrameIsDownInOneFrameAndUpInTheNext) {
    Sandbox game;
    // A double tap between two frames: every press and every release gets a frame of its own.
    Input::InjectPress(kFinger, {10, 20});
    Input::InjectRelease(kFinger, {11, 20});
    Input::InjectPress(kFinger, {12, 20});
    Input::InjectRelease(kFinger, {13, 20});
    // Four events fill four frames, down, up, down, up, and the fifth frame finds the list empty.
    const std::vector<Seen> expected = {{1, true, false, true},
                                        {1, false, true, false},
                                        {1, true, false, true},
                                        {1, false, true, false},
                                        {0, false, false, false}};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE(frame);
        game.RunFrames();
        const Seen& want = expected[frame];
        EXPECT_THAT(Look(), IsSeen(want.count, want.pressed, want.released, want.pointerDown));
    }
    EXPECT_EQ(Input::PointerPosition(), Vec2(13, 20));
}

TEST(Touches, TheFirstFingerDownIsThePointerUntilItIsGone) {
    Sandbox game;
    // The finger with the higher id goes down first, which shows that order of arrival and not the
    // id picks the pointer.
    Input::InjectPress(kOtherFinger, {100, 100});
    game.RunFrames();
    Input::InjectPress(kFinger, {300, 100});
    game.RunFrames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::TouchAt(0).finger, kOtherFinger);
    EXPECT_EQ(Input::TouchAt(1).finger, kFinger);
    EXPECT_TRUE(Input::TouchAt(1).pressed);
    EXPECT_FALSE(Input::PointerPressed()) << "the second finger is not the pointer";

    Input::InjectRelease(kOtherFinger, {110, 100});
    game.RunFrames();
    EXPECT_EQ(Input::TouchCount(), 2) << "a finger lifted in this frame still counts";
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(110, 100));

    // The lifted finger leaves the list now, so the remaining one moves up to index 0 and takes
    // over as the pointer, without a new press.
    game.RunFrames();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 100));
}

TEST(Touches, StrayRepeatedAndNonsensicalEventsDoNoHarm) {
    Sandbox game;
    Input::InjectMove(kFinger, {5, 5});
    Input::InjectRelease(kFinger, {5, 5});
    game.RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0) << "a finger that is not down neither moves nor lifts";

    Input::InjectPress(kFinger, {10, 10});
    game.RunFrames();
    Input::InjectPress(kFinger, {20, 10});
    game.RunFrames();
    ASSERT_EQ(Input::TouchCount(), 1) << "a second press of a finger that is down moves it";
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(20, 10));
    EXPECT_FALSE(Input::TouchAt(0).pressed);

    ExpectError("not finite");
    // Both events are dropped whole: the move keeps the old position although its y is valid, and
    // the press adds no second touch.
    Input::InjectMove(kFinger, {std::nanf(""), 10});
    Input::InjectPress(kOtherFinger, {INFINITY, 0});
    game.RunFrames();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(20, 10));

    // With one touch, index 1 is just past the end, so both sides of the valid range are tried.
    EXPECT_THROW(Input::TouchAt(1), std::out_of_range);
    EXPECT_THROW(Input::TouchAt(-1), std::out_of_range);
}

TEST(Touches, ReleasingEverythingLiftsHeldFingersAndKeysButWaitsForThisFramesPresses) {
    Sandbox game;
    Input::InjectPress(kFinger, {10, 10});
    Input::InjectKey(Key::M, true);
    game.RunFrames();
    Input::InjectPress(kOtherFinger, {20, 20});
    // This queues behind the press just above it. As that finger must be seen down for a frame,
    // the whole release waits, including the finger and the key held since earlier.
    Input::InjectReleaseAll();
    game.RunFrames();
    EXPECT_EQ(Input::TouchCount(), 2) << "the new finger gets its frame first";
    EXPECT_TRUE(Input::IsKeyDown(Key::M));

    game.RunFrames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::TouchAt(0).released);
    EXPECT_TRUE(Input::TouchAt(1).released);
    EXPECT_EQ(Input::TouchAt(1).position, Vec2(20, 20)) << "lifted where it was";
    EXPECT_FALSE(Input::IsKeyDown(Key::M));
}

TEST(Touches, AreLoggedWhenAsked) {
    Sandbox game;
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so the former one must be back in place
    // before the test returns.
    Log::Sink before = Log::SetSink([&](Log::Level, std::string_view text) { lines.emplace_back(text); });
    Input::SetLogged(true);
    Input::InjectPress(Input::kMouseFinger, {10.2f, 20.7f});
    Input::InjectKey(Key::Escape, true);
    game.RunFrames();
    Input::InjectRelease(Input::kMouseFinger, {30, 40});
    game.RunFrames();
    Log::SetSink(std::move(before));
    // Positions are logged with one decimal, and the mouse appears under its finger id, -1. Each
    // event gives one line, in the order of injection.
    EXPECT_THAT(lines, testing::ElementsAre("Input: finger -1 down at (10.2, 20.7)", "Input: key Escape down",
                                            "Input: finger -1 up at (30.0, 40.0)"));
}

TEST(Touches, StartAfreshWithEachApplication) {
    Sandbox game;
    Input::InjectPress(kFinger, {10, 10});
    Input::InjectKey(Key::T, true);
    game.RunFrames();
    // This press has not been through a frame when the restart comes, so waiting events must be
    // forgotten along with the held finger and key.
    Input::InjectPress(kOtherFinger, {20, 20});
    game.Restart();
    game.RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::IsKeyDown(Key::T));
    EXPECT_EQ(Input::PointerPosition(), Vec2(0, 0));
}
