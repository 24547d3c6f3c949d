/*
 * Runs a small launch scene to check how the loading canvas brings in the first scene, fills its
 * bar, and unloads the launch scene once the bar is full. Sandbox files stand in for the scenes,
 * the splash picture and the text file that names it. Further tests cover a first scene that does
 * not exist and the names that may lead to a splash or a streaming file.
 */
#include "platform/ui/PlatformUiFixture.h"
#include "platform/ui/QvLoading.h"
#include "platform/ui/QvUIModules.h"
#include "platform/ui/StreamingAssets.h"

namespace {

using QV::UI::QvLoading;
using testing::ElementsAre;

/// A launch scene whose loading canvas comes before the platform interface it waits for, and a first scene.
Sandbox::Files LaunchFiles(std::string_view firstScene, Sandbox::Files more = {}) {
    // The doubled braces come out of fmt::format as single ones; only the lone {} takes the scene
    // name. TestHotel is added below whatever that name is, so Nowhere really has no scene.
    more.emplace_back("scenes/TestLaunch.yaml", fmt::format(R"(
children:
  LoadingCanvas: {{use: platform/LoadingCanvas}}
  SDKManager: {{SDKManager: {{}}}}
  PlatformUi: {{use: platform/PlatformUi, QvUIModules: {{sceneName: {}}}}}
)",
                                                            firstScene));
    more.emplace_back("scenes/TestHotel.yaml", "children: {Lobby: {}}");
    return more;
}

const std::string kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="54" height="96">
<rect width="54" height="96" fill="#FFC233"/></svg>)";

class LoadingCanvas : public PlatformUiFixture {
protected:
    void Launch(std::string_view firstScene = "TestHotel", const Sandbox::Files& files = {}) {
        // No facade is made here, because the launch scene brings its own SDKManager.
        Start("{}", LaunchFiles(firstScene, files), false);
        engine::Scenes::BeginLoad("TestLaunch");
        RunFrames(2);
        // The interface comes out of the scene instead of MakeRoot(), so the root for At() is set
        // by hand, after the frames in which the scene loads.
        root = QV::UI::QvUIModules::Instance()->GetObject();
    }
    QvLoading& Item() { return *At("Loading").Get<QvLoading>(); }
    float Bar() { return At("Loading/Bar/Fill").Get<engine::Image>()->FillAmount(); }
    std::vector<std::string> HomeEvents() {
        std::vector<std::string> home;
        for (const std::string& event : FirstArgsOf("TJCustomEvent"))
            if (event == "app_home_show") home.push_back(event);
        return home;
    }
};

TEST_F(LoadingCanvas, LoadsTheFirstSceneBehindTheBarThenUnloadsTheLaunchSceneOnce) {
    Launch();
    ASSERT_TRUE(root);
    ASSERT_TRUE(sandbox->RunUntil([] { return engine::Scenes::IsLoaded("TestHotel"); }, 1));
    EXPECT_TRUE(engine::Scenes::IsLoaded("TestLaunch"));
    EXPECT_LT(Bar(), 0.2f) << "the bar follows the load at half speed";

    // from an almost empty bar, about 2 s at half a bar a second
    Run(1.6f);
    EXPECT_TRUE(engine::Scenes::IsLoaded("TestLaunch"));
    EXPECT_GT(Bar(), 0.75f);
    EXPECT_THAT(HomeEvents(), testing::IsEmpty());
    ASSERT_TRUE(sandbox->RunUntil([] { return !engine::Scenes::IsLoaded("TestLaunch"); }, 1));
    EXPECT_GE(Item().TargetProgress(), 1);
    // Another second gives a repeated event time to show up before the count is checked.
    Run(1);
    EXPECT_THAT(HomeEvents(), ElementsAre("app_home_show"));
    EXPECT_TRUE(engine::Scenes::IsLoaded("TestHotel"));
    EXPECT_FALSE(At("Loading").IsActiveSelf()) << "the splash leaves the game to the player";
    EXPECT_TRUE(root) << "the platform interface stays";
}

TEST_F(LoadingCanvas, RunsOnRealTime) {
    Launch();
    engine::Time::SetScale(0);
    // With game time frozen the bar still needs about 2 s, so the limit of 3 s leaves some room.
    ASSERT_TRUE(sandbox->RunUntil([] { return !engine::Scenes::IsLoaded("TestLaunch"); }, 3));
}

TEST_F(LoadingCanvas, ASplashFileThatLeadsOutOfItsFolderShowsNoSplash) {
    // The picture does exist one folder above splash, so the empty sprite comes from the refused
    // name and not from a lack of the file.
    Launch("TestHotel", {{"streaming/SplashConfig.txt", "../Secret"}, {"textures/Secret.svg", kPicture}});
    EXPECT_FALSE(At("Loading/Splash").Get<engine::Image>()->GetSprite());
    EXPECT_FALSE(At("Loading/Splash").IsActiveSelf());
    ASSERT_TRUE(sandbox->RunUntil([] { return !engine::Scenes::IsLoaded("TestLaunch"); }, 3)) << "loading goes on";
}

TEST_F(LoadingCanvas, AFirstSceneThatIsNotThereKeepsTheLaunchScene) {
    // Both errors are announced before Launch(), since they are raised while the scenes load.
    ExpectError("There is no such scene : Nowhere");
    ExpectError("The first scene did not load");
    Launch("Nowhere");
    // Longer than a full bar takes, so the launch scene stays because of the failed load and not
    // for want of time.
    Run(3);
    EXPECT_TRUE(engine::Scenes::IsLoaded("TestLaunch"));
    EXPECT_THAT(HomeEvents(), testing::IsEmpty());
}

TEST_F(LoadingCanvas, ShowsTheSplashTheFileNames) {
    Launch("TestHotel",
           {{"streaming/SplashConfig.txt", "Sunrise"}, {"textures/splash/Sunrise.svg", std::string(kPicture)}});
    // The address leaves out the textures folder and the .svg ending.
    EXPECT_EQ(At("Loading/Splash").Get<engine::Image>()->GetSprite().Address(), "splash/Sunrise");
    EXPECT_TRUE(At("Loading/Splash").IsActiveSelf());
}

struct SplashCase {
    std::string name;
    bool found;
};

class SplashName : public LoadingCanvas, public testing::WithParamInterface<SplashCase> {};

TEST_P(SplashName, LeadsOnlyToAPictureOfTheSplashFolder) {
    Start("{}",
          {{"textures/splash/Sunrise.svg", std::string(kPicture)}, {"textures/Secret.svg", std::string(kPicture)}});
    EXPECT_EQ(QvLoading::SplashAddress(GetParam().name).has_value(), GetParam().found) << GetParam().name;
}

// Secret exists outside the splash folder and Missing nowhere. Sunrise with a line break is
// refused, so a name is not trimmed first.
INSTANTIATE_TEST_SUITE_P(Names, SplashName,
                         testing::Values(SplashCase{"Sunrise", true}, SplashCase{"Sunrise\n", false},
                                         SplashCase{"Missing", false}, SplashCase{"../Secret", false},
                                         SplashCase{"..", false}, SplashCase{"/etc/passwd", false},
                                         SplashCase{"..\\Secret", false}, SplashCase{"C:Secret", false},
                                         SplashCase{"", false}));

TEST(StreamingAssets, ReadsOnlyFilesOfItsOwnFolder) {
    Sandbox sandbox({{"streaming/SplashConfig.txt", "Sunrise"}, {"publisher.json", "{}"}});
    EXPECT_EQ(QV::UI::StreamingAssets::ReadText("SplashConfig.txt"), "Sunrise");
    // publisher.json is there, next to the streaming folder, so it is the way out of the folder
    // that gives nullopt. A file that does not exist gives the same.
    EXPECT_EQ(QV::UI::StreamingAssets::ReadText("../publisher.json"), std::nullopt);
    EXPECT_EQ(QV::UI::StreamingAssets::ReadText("Missing.txt"), std::nullopt);
}

}  // namespace
