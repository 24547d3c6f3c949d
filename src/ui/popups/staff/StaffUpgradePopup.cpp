/*
 * Runs a popup of two pages and keeps the reward button under the active one. Initialize prepares
 * the tabs, both pages and the button, places the button, and then has Follow subscribe to tab
 * changes and upgrade page updates. Closing or disabling the popup ends those subscriptions.
 */
#include "ui/popups/staff/StaffUpgradePopup.h"

#include "characters/money/MoneySourceTarget.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/money/Price.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/Tabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "offers/RewardedButton.h"
#include "ui/popups/staff/HireStaffTab.h"
#include "ui/popups/staff/UpgradeStaffTab.h"

void StaffUpgradePopup::OnCreate() {
    if (close) close->OnClick.Add(this, &StaffUpgradePopup::OnClickClose);
}

void StaffUpgradePopup::OnDestroy() {
    if (close) close->OnClick.Remove(this, &StaffUpgradePopup::OnClickClose);
}

void StaffUpgradePopup::OnEnable() {
    if (rwButton) rwButton->onClick.Add(this, &StaffUpgradePopup::RwButton_OnClick);
}

void StaffUpgradePopup::OnDisable() {
    if (rwButton) rwButton->onClick.Remove(this, &StaffUpgradePopup::RwButton_OnClick);
    Follow(false);
}

// Read anew on each call, for the label as well as the payment; without a session or a balance it
// is 0.
float StaffUpgradePopup::Reward() const {
    const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
    const RemoteData* balance = session ? session->Data().currentRemoteData : nullptr;
    return balance ? static_cast<float>(balance->rwReward) : 0;
}

void StaffUpgradePopup::Initialize(const PopupData& /*data*/) {
    // Follow subscribes to the tabs and the upgrade page without testing them, so a popup lacking
    // any of the three stops here and is not marked initialised.
    if (!tabs || !hireTab || !upgradeTab) {
        engine::Log::Error("The staff popup " + Name() + " lacks its tabs");
        return;
    }
    tabs->Initialize();
    hireTab->Initialize();
    upgradeTab->Initialize();
    if (rwButton) {
        rwButton->Initialize(Price(Currency::Dollar, Reward()), std::string(kRewardPlacement), std::string(), false);
    }
    if (TabContent* active = tabs->ActiveTab()) {
        // The rebuild comes first because the button is placed by the page's size.
        if (const engine::Ref<engine::Layout> layout = active->Get<engine::Layout>()) layout->Rebuild();
        Tabs_OnTabChanged(*active);
    }
    Follow(true);
    SetInitialized(true);
}

void StaffUpgradePopup::Follow(bool follow) {
    // Makes repeated calls harmless: a second Initialize does not subscribe twice, and Close may
    // ask to stop after OnDisable already has.
    if (follow == isFollowing) return;
    isFollowing = follow;
    if (follow) {
        tabs->OnTabChanged.Add(this, &StaffUpgradePopup::Tabs_OnTabChanged);
        upgradeTab->OnStateUpdated.Add(this, &StaffUpgradePopup::UpgradeTab_OnStateUpdated);
    } else {
        if (tabs) tabs->OnTabChanged.Remove(this, &StaffUpgradePopup::Tabs_OnTabChanged);
        if (upgradeTab) upgradeTab->OnStateUpdated.Remove(this, &StaffUpgradePopup::UpgradeTab_OnStateUpdated);
    }
}

void StaffUpgradePopup::OnClickClose() { Close(); }

void StaffUpgradePopup::Close() {
    GetObject().SetActive(false);
    Follow(false);
    OnHide();
}

void StaffUpgradePopup::Tabs_OnTabChanged(TabContent& tab) {
    if (!rwButtonRoot) return;
    const engine::Ref<engine::UiRect> rect = tab.Get<engine::UiRect>();
    if (!rect) return;
    const engine::Vec2 at = rect->AnchoredPosition();
    // Distance from the page's pivot down to its bottom edge. With a pivot of 0.5, a height of
    // 800, a scale of 1 and the page at y 100, this is 400 and the button goes to 100 - 400 - 30 =
    // -330.
    const float bottom = rect->Pivot().y * rect->Size().y * tab.GetObject().LocalScale().y;
    rwButtonRoot->SetAnchoredPosition({at.x, at.y - bottom - kButtonGap});
}

void StaffUpgradePopup::UpgradeTab_OnStateUpdated() {
    // The upgrade page can also refresh while the hire page is the active one, and the button must
    // then stay where it is.
    if (tabs && upgradeTab && tabs->ActiveTab() == upgradeTab.Get()) Tabs_OnTabChanged(*upgradeTab);
}

void StaffUpgradePopup::RwButton_OnClick(SimpleButton& /*button*/) {
    const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
    if (!session) return;
    const float reward = Reward();
    // Taken before CollectMoney, so the event carries the balance from before the payment.
    const float before = session->Data().wallet->GetValue(Currency::Dollar);
    session->Events().Emit(
        CurrencyChangeEvent(PlaceLabel(MoneySourceTarget::Rw_Button), reward, before, Currency::Dollar, 0));
    session->CollectMoney(Price(Currency::Dollar, reward));
}
