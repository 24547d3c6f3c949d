/*
 * Checks the square that NativeAutoAdapt makes of a frame, for several root sizes and heights of
 * the frame.
 */
#include "engine/ui/UiRect.h"
#include "platform/ui/PlatformUiFixture.h"

namespace {

struct FrameCase {
    engine::Vec2 root;
    float anchoredY;
    float side;
};

class NativeAdFrame : public PlatformUiFixture, public testing::WithParamInterface<FrameCase> {};

TEST_P(NativeAdFrame, TakesTheSmallerOfMostOfTheWidthAndTheWayToTheMiddle) {
    const FrameCase& frame = GetParam();
    Start();
    engine::Object& root = sandbox->Spawn(fmt::format(R"(
UiRect: {{size: [{}, {}]}}
children:
  Frame:
    UiRect: {{size: [10, 10], position: [0, {}]}}
    NativeAutoAdapt: {{rect: ., rootRect: ..}}
)",
                                                      frame.root.x, frame.root.y, frame.anchoredY));
    const engine::UiRect& rect = *root.Find("Frame")->Get<engine::UiRect>();
    RunFrames();
    EXPECT_EQ(rect.Size(), engine::Vec2{10}) << "the layout of the first frame counts";
    RunFrames();
    EXPECT_FLOAT_EQ(rect.Size().x, frame.side);
    EXPECT_FLOAT_EQ(rect.Size().y, frame.side);
}

// The side is the smaller of 0.92 of the width and half the height less anchoredY. For 1000 x
// 2000, 200 gives min(920, 800) = 800 and -200 gives min(920, 1200) = 920; for 540 x 960, 0 gives
// min(496.8, 480) = 480.
INSTANTIATE_TEST_SUITE_P(Screens, NativeAdFrame,
                         testing::Values(FrameCase{{1000, 2000}, 200, 800}, FrameCase{{1000, 2000}, -200, 920},
                                         FrameCase{{540, 960}, 0, 480}));

}  // namespace
