/*
 * Checks when ScreenManager shows, replaces and closes screens, and how the Loader's bar, walker
 * and fades behave meanwhile. Tests boot through root->Initialize or show the Loader themselves,
 * then advance the sandbox by frames or seconds, because screens arrive and fades end only later.
 * SetLoadState feeds the bar a loading step through UiSeams. SplashTest also writes a settings
 * file, which has to be in place before the boot.
 */
#include "UiFixture.h"
#include "core/ui/LoaderScreen.h"
#include "platform/SDKManager.h"
#include "sdk/Publisher.h"

namespace {

class ScreenManagerTest : public UiFixture {
protected:
    LoaderScreen& Loader() { return Screens().Loader(); }
    bool LoaderOn() { return Loader().GetObject().IsActiveSelf(); }
    float Bar() { return Loader().Bar().Percent(); }
    // The seam reads the member at each call, so the bar follows a later change of state without
    // being told.
    void SetLoadState(UiSeams::LoadState value) {
        state = value;
        UiSeams::CurrentLoadState() = [this] { return state; };
    }

    UiSeams::LoadState state = UiSeams::LoadState::None;
};

TEST_F(ScreenManagerTest, TheBootShowsTheResidentLoaderAtOnce) {
    EXPECT_FALSE(LoaderOn());
    root->Initialize();
    EXPECT_TRUE(root->WasInitialized());
    EXPECT_TRUE(LoaderOn());
    EXPECT_EQ(Screens().ActiveScreen(), nullptr);  // the Loader is never the active screen
    EXPECT_FALSE(rootObject->Find("Fade")->IsActiveSelf());
    EXPECT_FALSE(rootObject->Find("TouchBlocker")->IsActiveSelf());
}

TEST_F(ScreenManagerTest, AMadeScreenArrivesLaterAndTheLoaderHidesMeanwhile) {
    root->Initialize();
    ScreenBase* opened = nullptr;
    // Unlike a popup, a screen is not there when the call returns; the callback brings it in a
    // later frame.
    Screens().Show(ScreenType::Hud, [&](ScreenBase& screen) { opened = &screen; });
    EXPECT_EQ(opened, nullptr);
    ASSERT_TRUE(sandbox.RunUntil([&] { return opened != nullptr; }, 1));
    EXPECT_EQ(Screens().ActiveScreen(), opened);
    EXPECT_EQ(opened->GetScreenType(), ScreenType::Hud);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !LoaderOn(); }, 2));

    // The next session's HUD replaces this one, which is released.
    engine::Ref<ScreenBase> first = *opened;
    Screens().Show(ScreenType::Hud, [&](ScreenBase& screen) { opened = &screen; });
    sandbox.RunFrames(3);
    // The Ref turns false once its object is destroyed, which shows that the old HUD was released
    // and not just hidden.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Screens().ActiveScreen());
    EXPECT_NE(Screens().ActiveScreen(), first.Get());
}

TEST_F(ScreenManagerTest, AnUnknownScreenIsLogged) {
    root->Initialize();
    // The fixture's screen list holds only the HUD, so None finds no entry.
    ExpectError("Missing screen of type None");
    Screens().Show(ScreenType::None);
}

TEST_F(ScreenManagerTest, TheBarCreepsTowardsTheMarkOfEachLoadingStep) {
    SetLoadState(UiSeams::LoadState::None);
    root->Initialize();
    sandbox.Run(1);
    EXPECT_EQ(Bar(), 0);
    SetLoadState(UiSeams::LoadState::LumKit);
    // In this state the bar gains about 0.1 in a second, so the five further seconds give it time
    // to reach its mark and stop there.
    sandbox.Run(1);
    EXPECT_NEAR(Bar(), 0.1f, 0.01f);
    sandbox.Run(5);
    EXPECT_NEAR(Bar(), LoaderBarHandler::LumKitRefPercent, 0.01f);  // rests at its mark
    SetLoadState(UiSeams::LoadState::Init);
    sandbox.Run(1);  // hurries while it lags behind the scene's mark
    EXPECT_NEAR(Bar(), 0.8f, 0.02f);
    sandbox.Run(3);
    EXPECT_NEAR(Bar(), 1.0f, 0.01f);
    // The walker keeps up with the fill, along the whole width of the bar's face.
    const auto& walker = *rootObject->Find("Loader/Loader/Bar/Fill/Walker")->Get<engine::UiRect>();
    // This is the width of the whole Fill rectangle, not of its filled part, so the walker's place
    // is the bar's share of it.
    const float width = rootObject->Find("Loader/Loader/Bar/Fill")->Get<engine::UiRect>()->Size().x;
    EXPECT_GT(width, 300);
    EXPECT_NEAR(walker.AnchoredPosition().x, Bar() * width, 0.01f);
}

TEST_F(ScreenManagerTest, TheWalkerSwapsItsPictureOnceForEachStepOfProgress) {
    root->Initialize();
    auto& walker = *rootObject->Find("Loader/Loader/Bar/Fill/Walker")->Get<engine::Image>();
    std::vector<std::string> seen;
    // Adds an address only when it differs from the last one, so a picture held for several frames
    // counts once.
    const auto note = [&] {
        const std::string& address = walker.GetSprite().Address();
        if (seen.empty() || seen.back() != address) seen.push_back(address);
    };
    SetLoadState(UiSeams::LoadState::SceneLoad);
    for (int frame = 0; frame < 8; ++frame) {  // 0.4 a second: 0.107 in all, four steps of 0.025
        sandbox.RunFrames();
        note();
    }
    // The first frame brings the bar to about 0.013, before the first swap, so the starting
    // picture is seen too. With the swaps at 0.025, 0.05, 0.075 and 0.1 that makes five.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.front(), "ui/LoaderWalkerLeft");
}

TEST_F(ScreenManagerTest, AHideFillsTheBarFadesAndSwitchesTheLoaderOff) {
    struct Case {
        UiSeams::LoadState state;
        float waitFirst;
        float fillSeconds;
    };
    // Below 0.95 the fill takes a moment; from 0.95 on it is at once.
    for (const Case& test : {Case{UiSeams::LoadState::LumKit, 1, 0.2f}, Case{UiSeams::LoadState::Init, 4, 0}}) {
        SetLoadState(test.state);
        Screens().Show(ScreenType::Loader);
        // One second in LumKit leaves the bar near 0.1, so it still has to fill up. Four seconds
        // in Init take it past 0.95, where no fill time is needed.
        sandbox.Run(test.waitFirst);
        bool hidden = false;
        // The callback has to be set before the closing starts, since it is called at the end of
        // that hide.
        Loader().Initialize(true, {}, [&] { hidden = true; });
        Screens().CloseScreen(ScreenType::Loader);
        // Two frames more than the fill needs, yet too short for the fade, so the bar is full
        // while the hidden callback is still to come.
        sandbox.Run(test.fillSeconds + 2 * Sandbox::kFrame);
        EXPECT_EQ(Bar(), 1.0f);
        EXPECT_FALSE(hidden);
        ASSERT_TRUE(sandbox.RunUntil([&] { return !LoaderOn(); }, 1));
        EXPECT_TRUE(hidden);
    }
}

TEST_F(ScreenManagerTest, AHideIsRealTimeAndAShowAgainCancelsIt) {
    root->Initialize();
    engine::Time::SetScale(0);  // a paused game must not keep the Loader up
    Screens().CloseScreen(ScreenType::Loader);
    EXPECT_TRUE(sandbox.RunUntil([&] { return !LoaderOn(); }, 1));

    Screens().Show(ScreenType::Loader);
    Screens().CloseScreen(ScreenType::Loader);
    Screens().Show(ScreenType::Loader);
    // A hide ends within a second, as above, so a Loader that is still on after this time proves
    // that the second Show cancelled it. Its alpha and bar must be back at their starting values
    // too.
    sandbox.Run(1);
    EXPECT_TRUE(LoaderOn());
    EXPECT_EQ(Loader().CanvasGroup()->Alpha(), 1);
    EXPECT_EQ(Bar(), 0);
    engine::Time::SetScale(1);
}

TEST_F(ScreenManagerTest, TheHotelSwitchFadesTheLoaderInBeforeItGoesOn) {
    root->Initialize();
    bool shown = false;
    // With false the Loader starts transparent, and the callback comes once it covers the screen
    // fully, so what follows can happen behind it.
    Loader().Initialize(false, [&] { shown = true; });
    EXPECT_EQ(Loader().CanvasGroup()->Alpha(), 0);
    EXPECT_TRUE(sandbox.RunUntil([&] { return shown; }, 1));
    EXPECT_EQ(Loader().CanvasGroup()->Alpha(), 1);
}

/// The platform names a splash of its own; the Loader reads it once, when it first starts.
class SplashTest : public ScreenManagerTest {
protected:
    // The settings file and the SDKManager must exist before Initialize, because the Loader reads
    // the name only once. The doubled braces are fmt's escape for single ones, so the file reads
    // {"values": {"GameSplash": "Promo.svg"}}.
    const engine::Sprite* StartWithSplash(std::string_view name) {
        settings.Write("publisher.json", fmt::format(R"({{"values": {{"GameSplash": "{}"}}}})", name));
        sdk::Publisher::UseSettingsFile(settings.Path() / "publisher.json");
        engine::Object::Create("SDKManager").Add<QV::SDKManager>();
        root->Initialize();
        sandbox.RunFrames(2);
        return rootObject->Find("Loader/Loader/Splash")->Get<engine::Image>()->GetSprite().Get();
    }

    TempFolder settings;
};

TEST_F(SplashTest, ShowsThePlatformsPictureFromTheStreamingAssets) {
    const engine::Sprite* shown = StartWithSplash("Promo.svg");
    ASSERT_TRUE(shown);
    // The size is that of the SVG among the fixture's files. The display is 540 by 960, six times
    // as large in both directions, so covering it cuts nothing off.
    EXPECT_EQ(shown->size, engine::Vec2(90, 160));
    // Scaled to cover the display.
    EXPECT_EQ(rootObject->Find("Loader/Loader/Splash")->Get<engine::UiRect>()->Size(), engine::Vec2(540, 960));
}

TEST_F(SplashTest, KeepsTheDesignedPictureWhenThePlatformsIsMissing) {
    ExpectError("The splash Missing.svg is not in the streaming assets");
    const engine::Sprite* shown = StartWithSplash("Missing.svg");
    ASSERT_TRUE(shown);
    // The designed picture has this size, which tells it from the 90 by 160 of the platform's.
    EXPECT_EQ(shown->size, engine::Vec2(540, 960));
}

}  // namespace
