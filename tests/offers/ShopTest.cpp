/*
 * Plays the shipped shop: opens its popup, taps Buy on a cell, lets the publisher's video run out
 * and reads labels, wallet and stored counts. A product may need several videos, and its progress
 * is kept in the preferences, so it carries over to the shop of the next hotel. Watch() handles
 * one video from tap to end, and the tests build on it one video at a time. A derived fixture
 * replaces the first hotel's scene to test the button that opens the shop.
 */
#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/UIController.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "offers/shop/InAppButtonsController.h"
#include "offers/shop/InAppCards.h"
#include "offers/shop/InAppShopPopup.h"
#include "offers/shop/PurchasesByAd.h"
#include "sdk/Publisher.h"
#include "support/Taps.h"

namespace {

/// The shipped shop over the game's two small hotels, where the current offer reward is 60 dollars.
class ShopTest : public BootFixture {
protected:
    // Launch() runs in this constructor, so a derived fixture has to hand its scene files in here;
    // later changes would miss the boot.
    explicit ShopTest(const Sandbox::Files& files = {}) : BootFixture(files) {
        Launch();
        // the platform's loading screen goes once its bar has run full
        EXPECT_TRUE(sandbox.RunUntil(
            [] {
                const engine::Graphic* top = engine::Service<engine::UiSystem>().TopmostAt({270, 480});
                return !top || top->GetObject().Path().find("Loading") == std::string::npos;
            },
            10));
    }

    InAppShopPopup& Open() {
        UIController::Instance()->Popups().Show(PopupType::InAppPopup, {}, true, true);
        sandbox.Run(1);  // faded in
        return dynamic_cast<InAppShopPopup&>(*UIController::Instance()->Popups().ActivePopups().back());
    }
    /// The cells of the popup's cards, in the order they show.
    static engine::Object& Cell(InAppShopPopup& popup, int card, int cell) {
        // Both indices start at 0 and follow the order of the child objects, not that of
        // ActiveCards(): card 1, cell 2 is the third cell of the second card shown.
        engine::Object& cards = *popup.GetObject().Find("Panel/Content/Cards");
        return *cards.Children()[card]->Find("Cells")->Children()[cell];
    }
    static std::string Text(engine::Object& cell, std::string_view part) {
        return cell.Find(part)->Get<engine::Label>()->Text();
    }
    /// Taps the cell's button and lets the video play to its end.
    void Watch(engine::Object& cell) {
        // An earlier video has to be off the screen before the tap, as its card would cover the
        // button.
        ASSERT_TRUE(sandbox.RunUntil([] { return sdk::Publisher::Get().Cards().Cards().empty(); }, 10));
        // The call log adds up over the whole test, so the new video is found as one more than
        // before.
        const int videos = Calls("OpenAd", "shop_qrtv");

        Tap(sandbox, *cell.Find("Buy"));
        ASSERT_EQ(Calls("OpenAd", "shop_qrtv"), videos + 1);
        ASSERT_TRUE(sandbox.RunUntil([] { return sdk::Publisher::Get().Cards().Cards().empty(); }, 10));
        // Gives the shop two frames to take in the end of the video before the caller reads labels
        // or the wallet.
        sandbox.RunFrames(2);
    }
    float Dollars() const { return Data().wallet->GetValue(Currency::Dollar); }
};

TEST_F(ShopTest, AProductOfThreeVideosPaysOnTheThirdAndCountsAgain) {
    InAppShopPopup& popup = Open();
    ASSERT_EQ(popup.ActiveCards().size(), 2u);
    // The first active card is the second child, so the list's order is not the order on screen.
    EXPECT_EQ(popup.ActiveCards()[0]->GetObject().SiblingIndex(), 1) << "bundles go first";
    // Cash is the second card: 0.5, 1.5 and 3 times the offer reward.
    engine::Object& small = Cell(popup, 1, 0);
    // With an offer reward of 60 the small pack is 0.5 x 60 = 30 and the large one 3 x 60 = 180.
    // The small pack's label has no counter, as one video pays for it.
    engine::Object& large = Cell(popup, 1, 2);
    EXPECT_EQ(Text(small, "Buy/Label"), "领取");
    EXPECT_EQ(Text(small, "Amount"), "30");
    EXPECT_EQ(Text(large, "Amount"), "180");
    EXPECT_EQ(Text(large, "Buy/Label"), "0/3领取");

    const float before = Dollars();
    Watch(large);
    EXPECT_EQ(Text(large, "Buy/Label"), "1/3领取");
    Watch(large);
    EXPECT_EQ(Text(large, "Buy/Label"), "2/3领取");
    // Progress is stored under the product's name as soon as a video ends, while the wallet stays
    // untouched until the last one.
    EXPECT_EQ(PreferenceStore::GetInt("ShopWatchTimes_cashLarge"), 2);
    EXPECT_EQ(Dollars(), before);
    Watch(large);
    // The third video pays 180 once and sets the counter back, so the product can be earned again.
    EXPECT_EQ(Text(large, "Buy/Label"), "0/3领取");
    EXPECT_EQ(Dollars(), before + 180);
    // The number matches the three videos watched, not the single payout.
    EXPECT_EQ(Calls("TJCustomEvent", "self_Money"), 3);

    Watch(small);
    // 180 from the large pack and 30 from the small one.
    EXPECT_EQ(Dollars(), before + 210) << "one video is enough for the small pack";
}

TEST_F(ShopTest, ClosingFadesTheShopOutAndItsCountsGoOnInTheNextHotel) {
    InAppShopPopup& popup = Open();
    Watch(Cell(popup, 1, 2));
    // A Ref instead of a plain reference, so the check after the tap can also tell that the object
    // is still there.
    engine::Ref<engine::Object> shown = &popup.GetObject();
    Tap(sandbox, *popup.GetObject().Find("Close"));
    EXPECT_TRUE(shown && shown->IsActive()) << "it stays on while it fades out";
    ASSERT_TRUE(sandbox.RunUntil([] { return UIController::Instance()->Popups().ActivePopups().empty(); }, 2));
    Switch("Hotel_2");
    InAppShopPopup& there = Open();
    // One video was watched in the first hotel, so the count starts at 1 and not at 0 here.
    EXPECT_EQ(Text(Cell(there, 1, 2), "Buy/Label"), "1/3领取");
    Watch(Cell(there, 1, 2));
    EXPECT_EQ(Text(Cell(there, 1, 2), "Buy/Label"), "2/3领取") << "counted on the second hotel's session";
}

/// The first hotel lets the shop show from the start; the second says nothing of it.
class ShopButtonTest : public ShopTest {
protected:
    // This text is not passed through fmt, so its braces are single. The hotel's
    // inAppsShowController entry points to the Shop child.
    ShopButtonTest()
        : ShopTest({{"scenes/Hotel_1.yaml", R"(
children:
  GameSession: {GameSession: {}}
  Hotel:
    Hotel: {id: Hotel_1, inAppsShowController: Shop}
    children:
      Shop: {InAppsShowController: {}}
)"}}) {}

    // Searches the scenes on every call, so no reference is kept between waits. At least one
    // controller must exist, as front() is taken unchecked.
    static engine::Object& Button() {
        return *engine::Scenes::FindAll<InAppButtonsController>().front()->GetObject().Find("Buttons/Shop");
    }
};

TEST_F(ShopButtonTest, TheButtonOpensTheShopAndComesBackWithTheNextVideo) {
    ASSERT_TRUE(sandbox.RunUntil([] { return Button().IsActiveSelf(); }, 4)) << "allowed, and a video is ready";
    Tap(sandbox, Button());
    // The button goes with the tap itself, with no frame to wait for.
    EXPECT_FALSE(Button().IsActiveSelf());
    EXPECT_TRUE(dynamic_cast<InAppShopPopup*>(UIController::Instance()->Popups().ActivePopups().back().Get()));
    // The shop is not closed in this test, so the button's own flag comes back while the popup is
    // still up.
    EXPECT_TRUE(sandbox.RunUntil([] { return Button().IsActiveSelf(); }, 4));
}

}  // namespace
