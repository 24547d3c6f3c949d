/*
 * Lays out the popups at several screen sizes and measures them: their rectangles must stay inside
 * the canvas and their texts must fit at a readable size. The game is not booted; the fixture only
 * spawns the UI root in a sandbox, so the data comes from the test itself. Each popup is shown
 * alone, measured and cleared before the next one opens.
 */
#include "app/types/Types.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/UIController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "offers/OfferPopup.h"
#include "offers/shop/PurchasesByAd.h"
#include "support/Sandbox.h"
#include "ui/popups/ClosedZonePopup.h"
#include "ui/popups/OfflineRewardPopup.h"
#include "ui/popups/SeveralOptionsPopup.h"

namespace {

/// The shipped popups with the longest texts they meet, on phones of 9:16 and 9:20 and a 3:4 tablet.
class PopupAspectsTest : public testing::TestWithParam<engine::Vec2> {
protected:
    // The order matters: the size is set before the UI root exists, so the root is built for that
    // screen, and the types are registered before the spawn, which needs them to create the
    // prefab's components.
    PopupAspectsTest() {
        sandbox.App().SetScreenSize(GetParam());
        AddAllTypes(sandbox.Types());
        sandbox.Spawn("use: ui/UIRoot\n");
    }

    // Needs an empty popup manager on entry and leaves one behind. The name in what goes into the
    // failure messages, as one test passes many popups through here.
    void ExpectShownWhole(PopupType type, const PopupBase::PopupData& data, std::string_view what) {
        PopupManager& popups = UIController::Instance()->Popups();
        popups.Show(type, [&](PopupBase& popup) { popup.Initialize(data); });
        // A failed ASSERT leaves only this helper, so the test goes on with its next popup.
        ASSERT_EQ(popups.ActivePopups().size(), 1u) << what;
        PopupBase& popup = *popups.ActivePopups().front();
        sandbox.Run(1);
        const engine::Box canvas = popups.PopupCanvas()->CanvasBox();
        for (const auto& rect : popup.GetObject().AllInChildren<engine::UiRect>()) {
            const std::string path = rect->GetObject().Path();
            // the bubble stands over its zone, wherever that is
            if (rect->GetObject().Name() != "Dim" && type != PopupType::ClosedZone) {
                // A box lies inside the canvas exactly when cutting it by the canvas changes
                // nothing. On a canvas from 0 to 540, a box from 500 to 560 would be cut to 500 to
                // 540 and fail.
                const engine::Box box = rect->CanvasBox();
                EXPECT_TRUE(canvas.Intersect(box) == box) << what << " " << path;
            }
            if (const auto label = rect->GetObject().Get<engine::Label>()) {
                EXPECT_TRUE(label->Lines().fits) << what << " " << path << ": " << label->Text();
                EXPECT_GE(label->Lines().size, 15) << what << " " << path;
            }
        }
        popups.Clear();
        sandbox.RunFrames();
    }

    Sandbox sandbox;
};

TEST_P(PopupAspectsTest, EveryGameplayPopupShowsItsTextsWhole) {
    OfflineRewardPopup::OfflineRewardPopupData offline;
    offline.rewardCount = 54000;
    ExpectShownWhole(PopupType::OfflinePopup, offline, "offline");

    SeveralOptionsPopup::OptionsPopupData options;
    options.optionsInfo = {{engine::SpriteAsset("upgrades/Room"), {}, false},
                           {engine::SpriteAsset("upgrades/Room"), {}, false},
                           {engine::SpriteAsset("upgrades/RoomRw"), {}, true}};
    options.roomNextNumber = 12;
    options.moneyMultiplier = 12.5f;
    options.starsReward = 150;
    options.rwStarsReward = 300;
    ExpectShownWhole(PopupType::SeveralOptionsPopup, options, "options");

    ClosedZonePopup::ClosedZonePopupData zone;
    zone.scoreGoal = 25;
    ExpectShownWhole(PopupType::ClosedZone, zone, "closed zone");

    ExpectShownWhole(PopupType::SettingsPopup, PopupBase::PopupData{}, "settings");

    using Layout = OfferPopup::PopupRewardType;
    for (const Layout layout : {Layout::RootMoney, Layout::TextFront, Layout::TextBackLong}) {
        for (const bool isLong : {false, true}) {
            OfferPopup::OfferPopupData offer;
            offer.text = LocalizationKeys::customer_boost_popup_header;
            offer.rwType = layout;
            offer.isLongOffer = isLong;
            offer.rewardText = layout == Layout::RootMoney ? "+1,250,000" : "x2";
            // The body text is looked up here and must not be empty, because an empty label would
            // fit any box and prove nothing.
            offer.additionalRewardText = LocalizedText::GetLocalizedText(LocalizationKeys::customer_boost_popup_body);
            ASSERT_FALSE(offer.additionalRewardText.empty());
            offer.timeText = "15";
            offer.sprite = engine::SpriteAsset("boosters/CustomBoost");
            ExpectShownWhole(PopupType::OfferPopup, offer,
                             fmt::format("offer {} {}", engine::EnumName(layout), isLong));
        }
    }

    // Every card and product of the shipped shop.
    const engine::Asset<kd::Purchases::PurchasesByAd> shop{std::string(kd::Purchases::PurchasesByAd::kAddress)};
    // The shop popup finds its offers through the locator, so they are registered before it opens.
    // The asset handle lives until the test ends and so outlasts the popup.
    ServiceLocator<kd::Purchases::PurchasesByAd>::Register(shop.Get());
    // Nothing in this fixture starts the platform, so this error is announced before the popup
    // that causes it is shown.
    ExpectError("The platform was asked before it started");  // by its interstitial, once it has faded in
    ExpectShownWhole(PopupType::InAppPopup, PopupBase::PopupData{}, "shop");
}

// Each size makes a separate run of the test with a fresh fixture, whose constructor reads the
// size through GetParam.
INSTANTIATE_TEST_SUITE_P(Screens, PopupAspectsTest,
                         testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 2400}, engine::Vec2{1536, 2048}));

}  // namespace
