/*
 * Checks how the vlogo switch changes a logo object, through its active state or its scale, and
 * that disabling the holder makes the logo active again. Each case starts the platform with its
 * own switch value and spawns a holder with a Logo child of scale 0.5. A separate test at the end
 * taps a button and expects the bridge to be asked for the debug screen.
 */
#include "platform/ui/PlatformUiFixture.h"

namespace {

struct LogoCase {
    const char* vlogo;
    bool delay;
    bool useScale;
    /// What the designer made it, and what it is after one frame.
    bool designedActive;
    bool activeAfter;
    float scaleAfter;
};

class VideoLogo : public PlatformUiFixture, public testing::WithParamInterface<LogoCase> {};

TEST_P(VideoLogo, FollowsTheSwitchAndComesBackOnDisable) {
    const LogoCase& logo = GetParam();
    // Doubled braces come out of fmt as single ones; only the plain pair takes the switch value.
    Start(fmt::format(R"({{"switches": {{"vlogo": "{}"}}}})", logo.vlogo));
    engine::Object& holder = sandbox->Spawn(fmt::format(R"(
VideoLogoConfig: {{logo: Logo, delay: {}, useScale: {}}}
children:
  Logo: {{scale: 0.5}}
)",
                                                        logo.delay, logo.useScale));
    engine::Object& shown = *holder.Find("Logo");
    RunFrames(2);
    EXPECT_EQ(shown.IsActiveSelf(), logo.activeAfter);
    EXPECT_FLOAT_EQ(shown.LocalScale().x, logo.scaleAfter);

    holder.SetActive(false);
    EXPECT_TRUE(shown.IsActiveSelf()) << "disabling hands the logo back, active";
}

// With useScale the logo stays active and its scale shows or hides it, 1 or 0; without it the
// scale stays 0.5 and "0" deactivates the object.
INSTANTIATE_TEST_SUITE_P(Switches, VideoLogo,
                         testing::Values(LogoCase{"1", false, false, true, true, 0.5f},  // left as designed
                                         LogoCase{"1", true, true, true, true, 1},  // shown explicitly one frame later
                                         LogoCase{"0", false, false, true, false, 0.5f},
                                         LogoCase{"0", true, true, true, true, 0},
                                         LogoCase{"", false, false, true, true, 0.5f}));

TEST_F(PlatformUiFixture, TheDebugScreenOpensThroughTheBridge) {
    Start();
    engine::Object& canvas = sandbox->Spawn(R"(
Canvas: {}
children:
  Opener: {UiRect: {}, Image: {}, Button: {}, JVDebugDialog: {}}
)");
    // Tap looks its path up under root, so the spawned canvas takes that place.
    root = engine::Ref<engine::Object>(canvas);
    RunFrames();
    Tap("Opener");
    EXPECT_EQ(FirstArgsOf("CallActivityFun"), std::vector<std::string>{"screenDebugDialog"});
}

}  // namespace
