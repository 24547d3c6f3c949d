/*
 * Lays out the HUD and the level-up popup at three screen shapes and checks that texts fit and
 * that widgets stay inside their canvas or panel. The fixture spawns the UI root without a running
 * game, so a test shows a screen or popup, lets its animations end and then measures the
 * rectangles.
 */
#include "app/types/Types.h"
#include "core/ui/UIController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/Sandbox.h"
#include "ui/stars/StarsPopup.h"

namespace {

/// Every label of `top` shows whole, at a readable size, and it and every button stay on the canvas.
void ExpectReadable(engine::Object& top, const engine::Box& canvas) {
    for (const auto& rect : top.AllInChildren<engine::UiRect>()) {
        const engine::Box box = rect->CanvasBox();
        const std::string path = rect->GetObject().Path();
        const auto label = rect->GetObject().Get<engine::Label>();
        if (label) {
            EXPECT_TRUE(label->Lines().fits) << path << ": " << label->Text();
            EXPECT_GE(label->Lines().size, 15) << path;
        }
        // A box cut down by the canvas would differ from the original, so equality means that
        // nothing sticks out.
        if (label || rect->GetObject().Get<engine::Button>()) EXPECT_TRUE(canvas.Intersect(box) == box) << path;
    }
}

class UiAspectsTest : public testing::TestWithParam<engine::Vec2> {
protected:
    UiAspectsTest() {
        // The size is set before the UI root is spawned, so the layout is made for that screen
        // from the start.
        sandbox.App().SetScreenSize(GetParam());
        AddAllTypes(sandbox.Types());
        sandbox.Spawn("use: ui/UIRoot\n");
        root = UIController::Instance().Get();
        root->Initialize();
    }
    engine::Box CanvasOf(std::string_view name) const {
        return root->GetObject().Find(name)->Get<engine::Canvas>()->CanvasBox();
    }

    Sandbox sandbox;
    UIController* root = nullptr;
};

TEST_P(UiAspectsTest, TheHudShowsWhole) {
    root->Screens().Show(ScreenType::Hud);
    sandbox.Run(1);
    ASSERT_TRUE(root->Screens().ActiveScreen());
    ExpectReadable(root->Screens().ActiveScreen()->GetObject(), CanvasOf("Screens"));
}

TEST_P(UiAspectsTest, TheLevelUpPopupShowsWholeWithEveryCard) {
    StarsPopup::StarsPopupData data;
    // A six-digit amount makes the reward label long, and all four card types together make the
    // row as wide as this test can.
    data.reward = {Currency::Dollar, 123456};
    data.starsCount = 98;
    using Type = StarsUnlockItemType;
    data.infos = {{{}, Type::Hotel}, {{}, Type::Transport}, {{}, Type::Zone}, {{}, Type::Design}};
    root->Popups().Show(PopupType::StarsPopup, [&data](PopupBase& popup) { popup.Initialize(data); });
    // Boxes are measured only after the cards have grown: the fourth starts at 0.6 + 3 × 0.15 =
    // 1.05 s and ends at 1.4 s.
    sandbox.Run(3);
    ASSERT_FALSE(root->Popups().ActivePopups().empty());
    engine::Object& popup = root->Popups().ActivePopups().front()->GetObject();
    ExpectReadable(popup, CanvasOf("Popups"));
    const engine::Box panel = popup.Find("Panel")->Get<engine::UiRect>()->CanvasBox();
    for (const auto& card : popup.AllInChildren<NewItemSlot>()) {
        const engine::Box box = card->GetObject().Get<engine::UiRect>()->CanvasBox();
        EXPECT_TRUE(panel.Intersect(box) == box) << card->GetObject().Path();
    }
}

// The shapes run from tall and narrow, 9:20, through 9:16 to the broad 3:4.
INSTANTIATE_TEST_SUITE_P(Screens, UiAspectsTest,
                         testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 2400}, engine::Vec2{1536, 2048}));

}  // namespace
