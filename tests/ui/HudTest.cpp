#include "LevelUpFixture.h"
#include "app/types/Types.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/TestPopup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudScreen.h"
#include "ui/hud/StarsBar.h"

namespace {

class HudTest : public LevelUpFixture {
protected:
    // The active screen is looked up anew on every call, so these helpers keep working after
    // Relaunch or Switch has put another HUD in place. The path is relative to the HUD's root and
    // has to exist.
    std::string Text(std::string_view path) const { return HudObject().Find(path)->Get<engine::Label>()->Text(); }
    float Fill() const { return HudObject().Find("StarsBar/Default/Trough/Fill")->Get<engine::Image>()->FillAmount(); }
    HudScreen& Hud() const { return *HudObject().Get<HudScreen>(); }
    /// The bar shows the test's own star table from now on.
    void StartWith(std::vector<std::pair<int, float>> levels, int stars = 0) {
        // Start comes first because it launches the hotel whose data is written next. The total is
        // then set directly, with no Earn and so no flying star, which is why the bar has to be
        // told to redraw by hand.
        Start(std::move(levels));
        Hotel().StartsCount = stars;
        HudObject().Find("StarsBar")->Get<StarsBar>()->UpdateBar(true, -1);
    }
    // Only direct children of the HUD's root are counted, so a star is in the sum just as long as
    // it hangs there.
    int FlyingStars() const {
        int count = 0;
        for (const auto& child : HudObject().Children()) count += child->Name() == "FlyingStar";
        return count;
    }
    bool LayerActive(std::string_view layer) const {
        return UIController::Instance()->GetObject().Find(layer)->IsActiveSelf();
    }
};

TEST_F(HudTest, TheMoneyCounterShowsTheWalletInShortNumbers) {
    Start({{10, 200}});
    // The two amounts lie on either side of a thousand: 1500 is shortened to 1.5K, 999 stays
    // whole. No frame runs between the wallet change and the check, so the counter has to follow
    // within SetValue.
    for (const auto& [dollars, shown] : {std::pair{1500.0f, "1.5K"}, {999.0f, "999"}}) {
        Data().wallet->SetValue(Currency::Dollar, dollars);
        EXPECT_EQ(Text("Money/Dollars"), shown);
    }
}

TEST_F(HudTest, TheBarStartsFromTheSavedTotal) {
    Launch();
    Hotel().StartsCount = 12;
    // The count was written straight into the data, so it is marked as changed, saved, and the
    // preference store saved too, all before Relaunch; the new run has to find the 12 in storage.
    Data().Dirty();
    Data().Save();
    PreferenceStore::Save();
    Relaunch();
    ASSERT_TRUE(RunUntilHotel("Hotel_1"));
    WaitForHud();
    // the shipped first hotel's first target is 30 stars
    EXPECT_EQ(Text("StarsBar/Default/Trough/Count/Current"), "12");
    EXPECT_EQ(Text("StarsBar/Default/Trough/Count/Target"), "/30");
    // 12 of 30 stars is a fill of 0.4.
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
}

TEST_F(HudTest, EachStarFliesToTheBarAndTheFirstToArriveUpdatesIt) {
    StartWith({{20, 200}, {40, 300}});
    Earn(3);
    // The flying objects are there as soon as Earn returns, one for each star, with no frame run
    // in between.
    EXPECT_EQ(FlyingStars(), 3);
    EXPECT_EQ(Text("StarsBar/Default/Trough/Count/Target"), "/20");
    sandbox.Run(2.5f);
    EXPECT_EQ(FlyingStars(), 0);
    EXPECT_EQ(Text("StarsBar/Default/Trough/Count/Current"), "3");
    // 3 of 20 stars is 0.15 of the bar, and since 3 is short of 20 the level stays 1.
    EXPECT_FLOAT_EQ(Fill(), 3.0f / 20);
    EXPECT_EQ(Text("StarsBar/Star/Level"), "1");
}

TEST_F(HudTest, ATotalThatCompletesTheLevelFillsTheOldTargetThenShowsTheNextOne) {
    // 8 + 3 = 11 passes the first target of 10, so the bar has to show two targets in turn: first
    // it fills up to 10, then it starts on 25 with the whole total of 11, not with the 1 star left
    // over.
    StartWith({{10, 200}, {25, 300}}, 8);
    Earn(3);
    // the stars arrive within 0.7 s; the old target then fills in 1.1 s
    sandbox.Run(1.5f);
    // Arrival and fill take up to 0.7 + 1.1 = 1.8 s. At 1.5 s the old target still stands; the
    // next Run brings the time to 2.5 s, when the new one has replaced it.
    EXPECT_EQ(Text("StarsBar/Default/Trough/Count/Target"), "/10");
    sandbox.Run(1);
    EXPECT_EQ(Text("StarsBar/Default/Trough/Count/Target"), "/25");
    EXPECT_EQ(Text("StarsBar/Default/Trough/Count/Current"), "11");
    EXPECT_FLOAT_EQ(Fill(), 11.0f / 25);
    // the new level shows once the level-up popup has answered
    EXPECT_EQ(Text("StarsBar/Star/Level"), "1");
    Decline();
    sandbox.Run(1);
    EXPECT_EQ(Text("StarsBar/Star/Level"), "2");
}

TEST_F(HudTest, PastTheLastLevelTheBarIsFullAndSaysSo) {
    // The table has a single level, so 8 + 3 = 11 completes it and no target follows once the
    // popup is answered.
    Start({{10, 200}});
    Hotel().StartsCount = 8;
    Earn(3);
    sandbox.Run(2);
    Decline();
    sandbox.Run(1);
    EXPECT_FALSE(HudObject().Find("StarsBar/Default")->IsActiveSelf());
    EXPECT_TRUE(HudObject().Find("StarsBar/Completed")->IsActiveSelf());
    // The fill image sits under the Default part that has just been found inactive; Find reaches
    // inactive objects too, so its amount can still be read.
    EXPECT_FLOAT_EQ(Fill(), 1);
}

TEST_F(HudTest, TheCameraToggleSwitchesTheTouchLayersAndANewHotelStartsInFollowView) {
    Start({{10, 200}});
    // This reference belongs to the first hotel's HUD and is used only before the Switch. After
    // it, Hud() and HudObject() fetch the new screen.
    engine::Object& toggle = *HudObject().Find("Buttons/Camera");
    Tap(toggle);
    EXPECT_FALSE(Hud().IsFollowView());
    EXPECT_TRUE(LayerActive("Touch/Free"));
    EXPECT_FALSE(LayerActive("Touch/Follow"));
    EXPECT_EQ(toggle.Find("Icon")->Get<engine::Image>()->GetSprite(), engine::SpriteAsset("hud/CameraFree"));

    // the HUD of the hotel left behind lives on under the Loader until the next one replaces it
    Switch("Hotel_2");
    sandbox.Run(1);
    EXPECT_TRUE(Hud().IsFollowView());
    EXPECT_TRUE(LayerActive("Touch/Follow"));
    EXPECT_FALSE(LayerActive("Touch/Free"));
    // Listen and SetLevels act on the session and data row that are current when they are called,
    // so what Start set up for the first hotel has to be repeated for the second.
    Listen();
    SetLevels({{10, 200}});
    Earn(2);
    sandbox.Run(2);
    EXPECT_EQ(Text("StarsBar/Default/Trough/Count/Current"), "2");
}

TEST_F(HudTest, TheMissionButtonOpensTheHotelsMissions) {
    Start({{10, 200}});
    Tap(*HudObject().Find("Buttons/Missions"));
    ASSERT_EQ(Popups().ActivePopups().size(), 1u);
    EXPECT_EQ(Popups().ActivePopups().front()->GetPopupType(), PopupType::DailyMission);
}

TEST_F(HudTest, AnOfferBadgeSlidesInCountsDownAnswersItsPressAndGoes) {
    Start({{10, 200}});
    int pressed = 0;
    // The second callback supplies the timer text and the third answers the press. The press
    // handler holds a reference to a local, which works because the badge is taken away again
    // before the test returns.
    Hud().UpdateNotificationState(
        HudScreen::NotificationType::Vip, [] { return 0.5f; }, [] { return std::string("0:24"); },
        [&pressed] { ++pressed; }, true);
    sandbox.Run(1);
    engine::Object& badges = *HudObject().Find("Badges");
    ASSERT_EQ(badges.Children().size(), 1u);
    EXPECT_EQ(badges.Children()[0]->Find("Body/TimerBack/Text")->Get<engine::Label>()->Text(), "0:24");
    Tap(*badges.Children()[0]);
    EXPECT_EQ(pressed, 1);
    // A badge is found by its type, so empty callbacks are enough to hide it. It leaves the list
    // of children after its exit has had time to run.
    Hud().UpdateNotificationState(HudScreen::NotificationType::Vip, {}, {}, {}, false);
    sandbox.Run(1);
    EXPECT_TRUE(badges.Children().empty());
    // hiding a badge that is not shown does nothing
    Hud().UpdateNotificationState(HudScreen::NotificationType::Vip, {}, {}, {}, false);
}

TEST_F(HudTest, TheFingerHintGoesAtTheFirstTouchOnTheGame) {
    Start({{10, 200}});
    engine::Object& finger = *HudObject().Find("Finger");
    EXPECT_FALSE(finger.IsActiveSelf());
    Hud().SetFingerTutorialState(true, false);
    sandbox.Run(0.5f);
    EXPECT_TRUE(finger.IsActiveSelf());
    EXPECT_FLOAT_EQ(finger.Get<engine::CanvasGroup>()->Alpha(), 1);
    // The press goes to a bare screen point instead of through Tap, because the hint must react to
    // a touch on the game and not on a widget. Frames run before the release so that the press is
    // seen first.
    engine::Input::InjectPress(engine::Input::kMouseFinger, {270, 300});
    sandbox.RunFrames();
    engine::Input::InjectRelease(engine::Input::kMouseFinger, {270, 300});
    sandbox.Run(0.5f);
    EXPECT_FALSE(finger.IsActiveSelf());
}

/// The shipped HUD on a UI root whose popups are stand-ins, for the buttons and the fading under popups.
class HudButtonsTest : public testing::Test {
protected:
    HudButtonsTest()
        : sandbox({{"templates/test/Settings.yaml", "UiRect: {}\nTestPopup: {popupType: SettingsPopup}\n"},
                   {"templates/test/Map.yaml", "UiRect: {}\nTestPopup: {popupType: MapPopup}\n"},
                   {"templates/test/Shop.yaml", "UiRect: {}\nTestPopup: {popupType: InAppPopup}\n"},
                   {"templates/test/Missions.yaml", "UiRect: {}\nTestPopup: {popupType: DailyMission}\n"}}) {
        AddAllTypes(sandbox.Types());
        sandbox.Types().Add<TestPopup>();
        sandbox.Spawn(R"(
use: ui/UIRoot
children:
  Popups:
    PopupManager:
      popups:
        - {type: SettingsPopup, popup: test/Settings}
        - {type: MapPopup, popup: test/Map}
        - {type: InAppPopup, popup: test/Shop}
        - {type: DailyMission, popup: test/Missions}
)");
        root = UIController::Instance().Get();
        root->Initialize();
        root->Screens().Show(ScreenType::Hud);
        sandbox.Run(1);  // past the Loader's fade
        hud = root->Screens().ActiveScreen();
    }
    PopupManager& Popups() { return root->Popups(); }
    std::vector<PopupType> Shown() {
        std::vector<PopupType> types;
        for (const auto& popup : Popups().ActivePopups()) types.push_back(popup->GetPopupType());
        return types;
    }
    // Aims at the middle of the widget's rectangle, turned from canvas into screen coordinates.
    // Press and release each get frames of their own, so that the button sees both.
    void Tap(std::string_view path) {
        const engine::UiRect& rect = *hud->GetObject().Find(path)->Get<engine::UiRect>();
        const engine::Vec2 at = rect.RootCanvas()->ToScreen(rect.CanvasBox().Center());
        engine::Input::InjectPress(engine::Input::kMouseFinger, at);
        sandbox.RunFrames();
        engine::Input::InjectRelease(engine::Input::kMouseFinger, at);
        sandbox.RunFrames();
    }
    float Alpha() const { return hud->CanvasGroup()->Alpha(); }

    Sandbox sandbox;
    UIController* root = nullptr;
    ScreenBase* hud = nullptr;
};

TEST_F(HudButtonsTest, EachButtonOpensItsPopupByType) {
    ASSERT_TRUE(hud);
    const std::pair<std::string_view, PopupType> buttons[] = {{"Buttons/Settings", PopupType::SettingsPopup},
                                                              {"Buttons/Map", PopupType::MapPopup},
                                                              {"Buttons/Shop", PopupType::InAppPopup}};
    for (const auto& [path, type] : buttons) {
        Tap(path);
        EXPECT_EQ(Shown(), std::vector<PopupType>{type}) << path;
        // Without the Clear the next list would still hold this popup and fail the comparison with
        // a single type.
        Popups().Clear();
        sandbox.RunFrames();
    }
}

TEST_F(HudButtonsTest, TheHudStaysHiddenUntilTheLastListedPopupCloses) {
    ASSERT_TRUE(hud);
    Popups().Show(PopupType::MapPopup);
    Popups().Show(PopupType::InAppPopup, {}, true);
    sandbox.Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(hud->CanvasGroup()->IsInteractable());
    // The map popup opened first and closes first while the shop popup is still up, so the alpha
    // must stay 0: the HUD returns when no listed popup is left, not when any one of them closes.
    Popups().ClosePopup(PopupType::MapPopup);
    sandbox.Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Popups().ClosePopup(PopupType::InAppPopup);
    sandbox.Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(hud->CanvasGroup()->IsInteractable());
    // a popup that is not listed leaves the HUD be
    Popups().Show(PopupType::SettingsPopup);
    sandbox.Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
