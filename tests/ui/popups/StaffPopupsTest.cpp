/*
 * Plays the staff and hotel level popups against the real game data: a test sets the wallet, opens
 * a popup, taps the buy buttons of its rows and compares the dollars left with what was hired or
 * raised. The rows are read by their parts, Active for a row on offer and Inactive for one already
 * bought. The fixture also listens to the session's events and keeps the currency changes, so a
 * payment can be checked by its place and amounts and not just by the balance.
 */
#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/money/Wallet.h"
#include "core/ui/Tabs.h"
#include "core/ui/UIController.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "sdk/Publisher.h"
#include "support/Taps.h"
#include "ui/popups/staff/HireStaffTab.h"
#include "ui/popups/staff/StaffUpgradePopup.h"
#include "ui/popups/staff/UpgradeRoomPopup.h"
#include "ui/popups/staff/UpgradeStaffTab.h"

namespace {

/// The game once its loading screen has gone, with the staff and hotel level popups opened as their stands open them.
class StaffPopupsTest : public BootFixture {
protected:
    StaffPopupsTest() {
        files.Write("publisher.json", "{}");
        sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
        Launch();
        EXPECT_TRUE(sandbox.RunUntil(
            [] {
                const engine::Graphic* top = engine::Service<engine::UiSystem>().TopmostAt({270, 480});
                return !top || top->GetObject().Path().find("Loading") == std::string::npos;
            },
            10));
        // The listener is added after the loading screen has gone, so the record starts there.
        // Events of other kinds give null from As and are passed over.
        Session().Events().Listener.Add(&Session(), [this](const IEvent& record) {
            if (const auto* money = record.As<CurrencyChangeEvent>()) payments.push_back(*money);
        });
    }

    template <class T>
    T& Open(PopupType type) {
        // Takes the newest popup from the back of the list. Two frames let the layout settle
        // before a test measures or taps. A popup of another type than T makes the cast to a
        // reference throw, which ends the test there.
        UIController::Instance()->Popups().Show(type, [](PopupBase& popup) { popup.Initialize({}); });
        const auto& active = UIController::Instance()->Popups().ActivePopups();
        EXPECT_FALSE(active.empty());
        sandbox.RunFrames(2);
        return dynamic_cast<T&>(*active.back());
    }
    void SetDollars(float value) { Data().wallet->SetValue(Currency::Dollar, value); }
    float Dollars() const { return Data().wallet->GetValue(Currency::Dollar); }
    static engine::Object& Buy(const engine::Ref<BuyItem>& row) { return *row->GetObject().Find("Active/Buy"); }
    static std::string Name(const engine::Ref<BuyItem>& row) {
        return row->GetObject().Find("Active/Name")->Get<engine::Label>()->Text();
    }
    // Both halves are checked, so a row that shows the two looks at once does not count as hired.
    static bool IsHiredLook(const engine::Ref<BuyItem>& row) {
        return row->GetObject().Find("Inactive")->IsActiveSelf() && !row->GetObject().Find("Active")->IsActiveSelf();
    }
    // Reads the button's state without pressing it, so a test can ask whether a row is affordable
    // and next in line without buying anything.
    static bool CanTap(const engine::Ref<BuyItem>& row) {
        return Buy(row).Get<SimpleButton>()->GetState() == SimpleButton::ButtonState::Active;
    }
    /// The reward button's top, 30 below the bottom edge of the page.
    static void ExpectButtonUnder(StaffUpgradePopup& popup, const TabContent& tab) {
        // Both positions count from the same height, with y growing upwards. A page at -100 that
        // is 400 high ends at -500, and with the gap of 30 the button belongs at -530.
        const engine::UiRect& page = *tab.Get<engine::UiRect>();
        EXPECT_FLOAT_EQ(popup.RewardButtonRoot()->AnchoredPosition().y,
                        page.AnchoredPosition().y - page.Size().y - StaffUpgradePopup::kButtonGap);
    }

    TempFolder files;
    std::vector<CurrencyChangeEvent> payments;
};

TEST_F(StaffPopupsTest, TheReceptionistsAreHiredInTheirOrderEachForItsPrice) {
    // Enough for one receptionist at 1000 but not for two. The second row is thus refused first
    // for its turn and, once 500 are left, for its price.
    SetDollars(1500);
    auto& popup = Open<ReceptionUpgradePopup>(PopupType::ConsiergePopup);
    const auto& rows = popup.HireTab()->Items();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Name(rows[0]), "Receptionist 1");
    EXPECT_EQ(Name(rows[2]), "Receptionist 3");
    EXPECT_EQ(Buy(rows[0]).Find("Price")->Get<engine::Label>()->Text(), "1K");
    EXPECT_TRUE(CanTap(rows[0]));
    EXPECT_FALSE(CanTap(rows[1]));

    Tap(sandbox, Buy(rows[1]));  // not the next one: nothing is taken or hired
    EXPECT_EQ(Dollars(), 1500);
    EXPECT_TRUE(Data().GetUnlockConcierges().empty());
    Tap(sandbox, Buy(rows[0]));
    EXPECT_EQ(Dollars(), 500);
    EXPECT_THAT(Data().GetUnlockConcierges(), testing::ElementsAre(ConciergeId::Reception_1));
    EXPECT_TRUE(IsHiredLook(rows[0]));
    // The next one is offered, but the wallet no longer covers it.
    EXPECT_FALSE(CanTap(rows[1]));
    // Raising the balance alone has to reopen the row: the popup follows the wallet while it is
    // open, with no tap in between.
    SetDollars(1000);
    EXPECT_TRUE(CanTap(rows[1]));
}

TEST_F(StaffPopupsTest, TheRewardButtonFollowsThePageThatShowsAndMovesUpWhenARowGoes) {
    SetDollars(5000);
    auto& popup = Open<ReceptionUpgradePopup>(PopupType::ConsiergePopup);
    ExpectButtonUnder(popup, *popup.HireTab());
    Tap(sandbox, *popup.GetObject().Find("Panel/Content/Tabs/UpgradeTab"));
    ASSERT_EQ(popup.Tabs()->ActiveTab(), popup.UpgradeTab().Get());
    ExpectButtonUnder(popup, *popup.UpgradeTab());
    const float before = popup.RewardButtonRoot()->AnchoredPosition().y;

    // Buying the one-time row takes 1000 and hides it, which makes the page shorter.
    Tap(sandbox, Buy(popup.UpgradeTab()->CollectMoneyButton()));
    EXPECT_TRUE(Data().currentHotel->conciergeCanCollectMoney);
    EXPECT_EQ(Dollars(), 4000);
    EXPECT_FALSE(popup.UpgradeTab()->CollectMoneyButton()->GetObject().IsActiveSelf());
    // The new page height is known only after the next layout, so a frame runs before the button
    // is measured. Higher up means a greater y, though the values are compared within the same
    // page.
    sandbox.RunFrames(1);
    EXPECT_GT(popup.RewardButtonRoot()->AnchoredPosition().y, before);
    ExpectButtonUnder(popup, *popup.UpgradeTab());
}

TEST_F(StaffPopupsTest, TwentyPercentFasterChargesEachSpeedRowAndIsRefusedAndHiddenPastTheLast) {
    SetDollars(5000);
    auto& popup = Open<ReceptionUpgradePopup>(PopupType::ConsiergePopup);
    Tap(sandbox, *popup.GetObject().Find("Panel/Content/Tabs/UpgradeTab"));
    const engine::Ref<BuyItem> fast = popup.UpgradeTab()->FastButton();
    EXPECT_EQ(fast->GetObject().Find("Active/Name")->Get<engine::Label>()->Text(), "20% Faster");
    // Each of the three taps costs 1000, so 5000 dollars end at 2000, and the row hides after the
    // third.
    for (int level = 1; level <= 3; ++level) {
        Tap(sandbox, Buy(fast));
        EXPECT_EQ(Data().currentHotel->conciergeLevel, level);
    }
    EXPECT_EQ(Dollars(), 2000);
    EXPECT_FALSE(fast->GetObject().IsActiveSelf());
    // Calls the session directly, past the hidden row: the limit has to hold in the game's own
    // logic, leaving both level and money as they were.
    Session().UpConciergeLevel();
    EXPECT_EQ(Data().currentHotel->conciergeLevel, 3);
    EXPECT_EQ(Dollars(), 2000);
}

TEST_F(StaffPopupsTest, TheCleanerPopupNamesItsRowsAndItsVideoPaysTheBalancesReward) {
    SetDollars(900);
    auto& popup = Open<CleanerUpgradePopup>(PopupType::CleanerPopup);
    const auto& rows = popup.HireTab()->Items();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Name(rows[1]), "Cleaner 2");
    sandbox.Run(1);
    Tap(sandbox, popup.RewardButtonRoot()->GetObject());
    // The reward arrives when the video is over, not on the tap, so the wait ends with the first
    // rise above 900, or fails after 5 seconds.
    ASSERT_TRUE(sandbox.RunUntil([&] { return Dollars() > 900; }, 5));
    EXPECT_EQ(Dollars(), 1200);
    // Searches the recorded changes by place, since other changes of the wallet may be in the list
    // too. The 300 on top of 900 make the 1200 checked above.
    const auto reward = std::ranges::find(payments, std::string("rw_button"), &CurrencyChangeEvent::place);
    ASSERT_NE(reward, payments.end());
    EXPECT_EQ(reward->amount, 300);
    EXPECT_EQ(reward->amountBefore, 900);
    Tap(sandbox, *popup.GetObject().Find("Close"));
    EXPECT_TRUE(UIController::Instance()->Popups().ActivePopups().empty());
}

TEST_F(StaffPopupsTest, TheHotelLevelRowRaisesTheLevelOnEveryPress) {
    auto& popup = Open<UpgradeRoomPopup>(PopupType::UpgradeoomPopup);
    // The level is compared with the one found at the start, so the test does not depend on the
    // level a new game begins with.
    const int level = Data().HotelLevel();
    Tap(sandbox, Buy(popup.Item()));
    Tap(sandbox, Buy(popup.Item()));
    EXPECT_EQ(Data().HotelLevel(), level + 2);
}

}  // namespace
