/*
 * Checks how the popup fits its icon into a square, and how it opens and closes through the
 * PopupManager of a spawned UI root. The opener hands over the icon and a close action; the
 * popup's button calls that action, and the action closes the popup.
 */
#include "app/types/Types.h"
#include "core/ui/UIController.h"
#include "platform/PlatformFixture.h"
#include "platform/ui/OppoBearingPopup.h"

namespace {

TEST(OppoBearingPopupFit, KeepsTheIconsProportionsInsideTheSquare) {
    struct Case {
        engine::Vec2 icon, fitted;
    };
    // The longer side becomes 300 and the other follows: 200 x 100 grows by 1.5 to 300 x 150.
    // Small icons are enlarged too, as 64 x 64 shows.
    for (const Case& c : {Case{{200, 100}, {300, 150}}, Case{{100, 200}, {150, 300}}, Case{{64, 64}, {300, 300}}})
        EXPECT_EQ(OppoBearingPopup::FitIcon(c.icon, 300), c.fitted) << c.icon.x << "x" << c.icon.y;
}

class OppoBearingPopupTest : public PlatformFixture {
protected:
    OppoBearingPopupTest() {
        Start();
        // The types come before the spawn, which builds the UI root from a template that names
        // them.
        AddAllTypes(sandbox.Types());
        sandbox.Spawn("use: ui/UIRoot\n");
    }
    PopupManager& Popups() { return UIController::Instance()->Popups(); }
    OppoBearingPopup* Open(const PopupBase::PopupData& data) {
        // Stays null if the popup is not shown or is of another type, which the tests catch with
        // ASSERT_TRUE.
        OppoBearingPopup* opened = nullptr;
        Popups().Show(PopupType::OppoBearingPopup, [&](PopupBase& popup) {
            popup.Initialize(data);
            opened = dynamic_cast<OppoBearingPopup*>(&popup);
        });
        return opened;
    }
};

TEST_F(OppoBearingPopupTest, ShowsTheFittedIconAndClosesThroughItsOpenersAction) {
    OppoBearingPopup::OppoBearingPopupData data;
    data.icon = engine::SpriteAsset(engine::Sprite::Plain({200, 100}));
    int closed = 0;
    data.closeAction = [&] {
        ++closed;
        Popups().ClosePopup(PopupType::OppoBearingPopup);
    };
    OppoBearingPopup* popup = Open(data);
    ASSERT_TRUE(popup);
    engine::Object& icon = *popup->GetObject().Find("Panel/Content/Icon");
    // Here the square is 240 wide: 200 x 100 times 1.2 gives 240 x 120.
    EXPECT_EQ(icon.Get<engine::UiRect>()->Size(), (engine::Vec2{240, 120}));
    EXPECT_EQ(icon.Get<engine::Image>()->GetSprite(), data.icon);
    const auto calls = Calls();
    EXPECT_TRUE(std::ranges::any_of(calls, [](const nlohmann::json& call) {
        return call["call"] == "OpenAd" && call["args"][0] == OppoBearingPopup::kInterstitial;
    })) << testing::PrintToString(CallNames());

    sandbox.Run(1);
    EXPECT_FLOAT_EQ(popup->GetObject().Find("Panel")->Get<engine::CanvasGroup>()->Alpha(), 1);
    popup->GetObject().Find("Close")->Get<engine::Button>()->Press();
    EXPECT_EQ(closed, 1);
    popup->OnHide();  // a second close while it fades
    sandbox.Run(1);   // past the fade out
    EXPECT_TRUE(Popups().ActivePopups().empty());
}

TEST_F(OppoBearingPopupTest, OtherDataIsAnErrorAndTheButtonThenDoesNothing) {
    ExpectError("OppoBearingPopupData");
    OppoBearingPopup* popup = Open(PopupBase::PopupData{});
    ASSERT_TRUE(popup);
    popup->GetObject().Find("Close")->Get<engine::Button>()->Press();
    // Without its own data the popup has no close action to call, so it stays open.
    EXPECT_EQ(Popups().ActivePopups().size(), 1u);
}

}  // namespace
