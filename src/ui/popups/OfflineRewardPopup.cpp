/*
 * Shows the offline reward and passes the player's answer to the opener's closeAction: true from
 * the video button, false from the no-thanks button. Both paths meet in Answer.
 */
#include "ui/popups/OfflineRewardPopup.h"

#include "core/money/Price.h"
#include "offers/RewardedButton.h"

void OfflineRewardPopup::OnEnable() {
    if (!button) return;
    button->onClick.Add(this, &OfflineRewardPopup::Button_OnClick);
    button->OnNoThanksButtonClick.Add(this, &OfflineRewardPopup::Button_OnNoThanksButtonClick);
}

void OfflineRewardPopup::OnDisable() {
    if (!button) return;
    button->onClick.Remove(this, &OfflineRewardPopup::Button_OnClick);
    button->OnNoThanksButtonClick.Remove(this, &OfflineRewardPopup::Button_OnNoThanksButtonClick);
}

void OfflineRewardPopup::Initialize(const PopupData& data) {
    SlideInPopup::Initialize(data);
    // Data of another kind leaves popupData at its defaults, so a new popup then shows a reward of
    // +0.
    if (const auto* own = dynamic_cast<const OfflineRewardPopupData*>(&data)) popupData = *own;
    if (button) button->Initialize(Price(Currency::Dollar, 0), std::string(kPlacement), "", false);
    if (rewardText) rewardText->SetValue("+" + std::to_string(popupData.rewardCount));
}

void OfflineRewardPopup::Button_OnClick(SimpleButton& /*button*/) { Answer(true); }

void OfflineRewardPopup::Button_OnNoThanksButtonClick() { Answer(false); }

void OfflineRewardPopup::Answer(bool watched) {
    // closeAction runs only if TryAnswer agrees, so a refused answer never reaches the opener.
    if (!TryAnswer()) return;
    if (popupData.closeAction) popupData.closeAction(watched);
}
