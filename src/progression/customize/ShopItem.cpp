/*
 * Drives a shop card in two directions. UpdateState works out which ItemState applies, and
 * State_OnChangeState, subscribed in OnCreate, turns that state into a sprite and visible buttons.
 * Initialize has to run before UpdateState, which reads the item and target it stores. Clicks go
 * the other way, into the session, and act on the same item. A preview leaves its undo in
 * `revert`; a completed purchase, a video unlock or a use empties it.
 */
#include "progression/customize/ShopItem.h"

#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/ButtonWithText.h"
#include "core/ui/ExampleButton.h"
#include "core/ui/SimpleButton.h"

void ShopItem::OnCreate() { state.OnChangeState.Add(this, &ShopItem::State_OnChangeState); }

void ShopItem::OnEnable() {
    session = ServiceLocator<GameSession>::Get();
    if (!buyButton || !unlockButton || !useButton || !example) return;
    buyButton->onClick.Add(this, &ShopItem::Buy_OnClick);
    unlockButton->onClick.Add(this, &ShopItem::Unlock_OnClick);
    useButton->onClick.Add(this, &ShopItem::Use_OnClick);
    example->onClick.Add(this, &ShopItem::Example_OnClick);
    // Set only once all four handlers are attached, so OnDisable skips the removal after an
    // OnEnable that returned early.
    isListening = true;
}

void ShopItem::OnDisable() {
    if (!isListening || !buyButton || !unlockButton || !useButton || !example) return;
    buyButton->onClick.Remove(this, &ShopItem::Buy_OnClick);
    unlockButton->onClick.Remove(this, &ShopItem::Unlock_OnClick);
    useButton->onClick.Remove(this, &ShopItem::Use_OnClick);
    example->onClick.Remove(this, &ShopItem::Example_OnClick);
    isListening = false;
}

void ShopItem::Initialize(CustomizeTargetType target, const ShopItemData& item) {
    session = ServiceLocator<GameSession>::Get();
    data = item;
    targetType = target;
    if (buyButton) buyButton->SetText(data.cost.ToPriceString(false));
}

void ShopItem::UpdateState(bool isUsed) {
    HotelData* record = session ? session->Data().currentHotel : nullptr;
    // A real choice of another item replaces the preview this card would put back.
    if (!isUsed && record && record->GetUsedCustomize(targetType, data.type)) revert = {};
    const Wallet* wallet = session ? session->Data().wallet.get() : nullptr;
    // Without a session or a wallet the price can't be checked, and the button turns inactive.
    if (buyButton) {
        buyButton->SetState(wallet && wallet->HasResouces(data.cost) ? SimpleButton::ButtonState::Active
                                                                     : SimpleButton::ButtonState::Inactive);
    }
    // Being in use wins over ownership. A zero-cost item then counts as unlocked even without a
    // hotel record, and anything else stays locked until the record lists it.
    if (isUsed) {
        state.SetState(ItemState::Use);
    } else if (data.cost.IsZero() || (record && record->GetUnlockedCustomize(targetType, data.type, data.id))) {
        state.SetState(ItemState::Unlock);
    } else {
        state.SetState(ItemState::Lock);
    }
}

void ShopItem::State_OnChangeState(ItemState /*previous*/, ItemState next) {
    const bool locked = next == ItemState::Lock;
    if (example) example->SetSprite(next == ItemState::Use ? data.activeSprite : data.deactiveSprite);
    if (buyButton) buyButton->GetObject().SetActive(locked);
    if (unlockButton) unlockButton->GetObject().SetActive(locked);
    if (useButton) {
        useButton->GetObject().SetActive(!locked);
        // The item in use keeps its button visible but inactive.
        useButton->SetState(next == ItemState::Use ? SimpleButton::ButtonState::Inactive
                                                   : SimpleButton::ButtonState::Active);
    }
}

void ShopItem::Buy_OnClick(SimpleButton& /*button*/) {
    // A refused purchase stops here with `revert` intact, so a preview can still be put back.
    if (!session || !session->BuyCustomize(targetType, data)) return;
    revert = {};
    session->UseCustomize(targetType, data);
}

void ShopItem::Unlock_OnClick(SimpleButton& /*button*/) { UnlockByVideo(); }

engine::Task<> ShopItem::UnlockByVideo() { VideoClosed(co_await Ads::ShowRewardsAd(std::string(kUnlockPlacement))); }

void ShopItem::VideoClosed(bool watched) {
    // The session is checked here rather than at the press, because the ad runs in between. An
    // unwatched ad leaves `revert` as it was.
    if (!watched || !session) return;
    revert = {};
    session->UnlockCustomize(targetType, data);
    session->UseCustomize(targetType, data);
}

void ShopItem::Use_OnClick(SimpleButton& /*button*/) {
    if (!session) return;
    revert = {};
    session->UseCustomize(targetType, data);
}

void ShopItem::Example_OnClick(ExampleButton& /*button*/) {
    if (session) revert = session->TryCustomize(targetType, data);
}
