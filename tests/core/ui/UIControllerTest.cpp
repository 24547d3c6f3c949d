/*
 * Checks the UI root as a whole: a second root goes away, one touch layer is on at a time, fades
 * run without game time, and quick HUD requests do not pile up.
 */
#include "UiFixture.h"
#include "engine/tween/Tweens.h"

namespace {

class UIControllerTest : public UiFixture {};

TEST_F(UIControllerTest, IsTheOnlyRootAndOutlivesTheScene) {
    // The Ref empties when the second root is destroyed, which may take until the next frame.
    const engine::Ref<engine::Object> second = sandbox.Spawn("use: ui/UIRoot\n");
    sandbox.RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(UIController::Instance().Get(), root);
    EXPECT_NE(rootObject->SceneName(), engine::Scenes::ActiveName());
}

TEST_F(UIControllerTest, SwitchesBetweenTheFollowAndTheFreeTouchLayer) {
    const auto layers = [&] {
        return std::pair(root->InputManager()->IsActiveSelf(), root->InputManagerFree()->IsActiveSelf());
    };
    EXPECT_EQ(layers(), std::pair(true, false));
    root->FreeControll();
    EXPECT_EQ(layers(), std::pair(false, true));
    root->FollowControll();
    EXPECT_EQ(layers(), std::pair(true, false));
}

TEST_F(UIControllerTest, FadesInRealTimeAndPutsTheFadeAwayAfterwards) {
    root->Initialize();
    engine::Object& fade = *rootObject->Find("Fade");
    const auto alpha = [&] { return fade.Get<engine::Image>()->GetColor().a; };
    EXPECT_EQ(alpha(), 0);
    // Game time now stands still, so the callbacks below can come only if the fade counts real
    // time.
    engine::Time::SetScale(0);
    int calls = 0;
    root->ShowFade(0.3f, [&] { ++calls; });
    EXPECT_TRUE(fade.IsActiveSelf());
    EXPECT_TRUE(sandbox.RunUntil([&] { return calls == 1; }, 1));
    EXPECT_EQ(alpha(), 1);
    root->HideFade(0.3f, [&] { ++calls; });
    EXPECT_TRUE(sandbox.RunUntil([&] { return calls == 2; }, 1));
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(fade.IsActiveSelf());
    engine::Time::SetScale(1);
}

TEST_F(UIControllerTest, TwoQuickHudRequestsLeaveOneHud) {
    Screens().Show(ScreenType::Hud);
    // This request comes before the first HUD has arrived, so both are under way together and one
    // of them has to give way.
    Screens().Show(ScreenType::Hud);
    sandbox.RunFrames(4);
    EXPECT_TRUE(Screens().ActiveScreen());
    EXPECT_EQ(Screens().GetObject().Find("Normal")->Children().size(), 1u);
}

}  // namespace
