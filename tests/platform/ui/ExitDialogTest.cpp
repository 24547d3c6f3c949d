/*
 * Plays the player's way through the exit dialog: the back key opens it and pauses game time, and
 * a button then closes it or asks the application to quit. The checks read the global time scale,
 * the quit request and the publisher's call log. Variants cover a platform with its own exit page,
 * a mini video that was showing, and the separate PopupExitGame.
 */
#include "core/time/TimerManager.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/SDKManager.h"
#include "platform/ui/PlatformUiFixture.h"
#include "platform/ui/PopupExitGame.h"
#include "platform/ui/QvExit.h"
#include "platform/ui/QvUIModules.h"

namespace {

using QV::UI::QvExit;

class ExitDialog : public PlatformUiFixture {
protected:
    void Open(std::string_view settings = "{}") {
        Start(settings);
        MakeRoot();
    }
    float Alpha() { return At("Exit").Get<engine::CanvasGroup>()->Alpha(); }
};

TEST_F(ExitDialog, BackOpensItOncePausedAndCloseGivesBackTheScaleBefore) {
    Open();
    // 0.5 instead of the usual 1 shows that closing restores the scale from before. The second
    // Escape must not save the paused 0 as that scale.
    TimerManager::Instance().ChangeTimeScale(0.5f);
    PressKey(engine::Key::Escape);
    PressKey(engine::Key::Escape);
    EXPECT_TRUE(QvExit::IsActive());
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(CallsNamed("OpenAd").size(), 1u) << "the exit interstitial, asked once";

    // game time stands still while the toasts and the interface go on
    const double before = engine::Time::Now();
    Run(1);
    EXPECT_EQ(engine::Time::Now(), before);

    Tap("Exit/Panel/Close");
    EXPECT_FALSE(QvExit::IsActive());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    EXPECT_FALSE(sandbox->App().IsQuitRequested());
}

TEST_F(ExitDialog, CancelClosesItAndASecondCloseChangesNothing) {
    Open();
    PressKey(engine::Key::Escape);
    Tap("Exit/Panel/Cancel");
    EXPECT_FALSE(QvExit::IsActive());
    // A new scale after the close exposes a second restore: it would put back the 1 from before
    // the dialog opened.
    TimerManager::Instance().ChangeTimeScale(2);
    QV::UI::QvUIModules::Item(QV::UI::QvCanvasType::exit)->Hide();
    EXPECT_EQ(engine::Time::Scale(), 2);
}

TEST_F(ExitDialog, AClosedDialogIsNeitherFoundNorHit) {
    Open();
    EXPECT_FALSE(At("Exit").IsActive());
    // The same tap on an open dialog would request a quit, so this shows that a closed one takes
    // no taps.
    Tap("Exit/Panel/Confirm");
    EXPECT_FALSE(sandbox->App().IsQuitRequested());
    PressKey(engine::Key::Escape);
    EXPECT_TRUE(At("Exit").IsActive());
    Tap("Exit/Panel/Close");
    EXPECT_FALSE(At("Exit").IsActive());
}

TEST_F(ExitDialog, ConfirmQuitsThroughThePlatformInOrder) {
    Open();
    bool quitHeard = false;
    sandbox->App().OnQuit.Add(&Root(), [&] { quitHeard = true; });
    PressKey(engine::Key::Escape);
    Tap("Exit/Panel/Confirm");
    EXPECT_TRUE(sandbox->App().IsQuitRequested());
    EXPECT_EQ(CallsNamed("ApplicationExit").size(), 1u);
    // the host ends a requested quit in order, and the game saves and flushes on that event
    sandbox->App().Quit();
    EXPECT_TRUE(quitHeard);
}

TEST_F(ExitDialog, WhereThePlatformHasAnExitPageOnlyThatOpens) {
    // Here the facade opens its own page, and neither the dialog nor its pause comes into play, so
    // the scale stays 1.
    Open(R"({"supportsExit": true})");
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(QvExit::IsActive());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(Alpha(), 0);
    ASSERT_NE(Root().Find("Cards/Page"), nullptr) << "the platform's own page, as a card";
    Tap("Cards/Page/Panel/Confirm");
    EXPECT_TRUE(sandbox->App().IsQuitRequested());
}

class ExitWithMiniVideo : public ExitDialog, public testing::WithParamInterface<bool> {};

TEST_P(ExitWithMiniVideo, AShowingOneGivesWayAndComesBackAfterwards) {
    const bool showing = GetParam();
    Open();
    if (showing) QV::SDKManager::ShowMiniVideo();
    RunFrames();
    ASSERT_EQ(QV::SDKManager::IsMiniVideoShowing(), showing);
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(QV::SDKManager::IsMiniVideoShowing());
    Tap("Exit/Panel/Close");
    // With the parameter false this also checks that closing the dialog does not bring up a mini
    // video that was not there before.
    EXPECT_EQ(QV::SDKManager::IsMiniVideoShowing(), showing);
}

INSTANTIATE_TEST_SUITE_P(MiniVideo, ExitWithMiniVideo, testing::Bool());

TEST_F(ExitDialog, TheGameSideTwinPausesAndClosesLikeIt) {
    Start();
    // This makes the new canvas the root, so paths start with ExitGame and the platform interface
    // is not involved.
    engine::Object& dialog = MakeOnCanvas("platform/ExitGame");
    auto& popup = *dialog.Get<QV::UI::PopupExitGame>();
    TimerManager::Instance().ChangeTimeScale(0.25f);
    popup.Show();
    popup.Show();
    EXPECT_TRUE(QV::UI::PopupExitGame::IsActive());
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(CallsNamed("OpenAd").size(), 1u);
    RunFrames();
    Tap("ExitGame/Panel/Close");
    EXPECT_FALSE(QV::UI::PopupExitGame::IsActive());
    EXPECT_EQ(engine::Time::Scale(), 0.25f);
    // Shown once more after a close, which proves that the popup can be used again.
    popup.Show();
    Tap("ExitGame/Panel/Confirm");
    EXPECT_TRUE(sandbox->App().IsQuitRequested());
}

}  // namespace
