/*
 * Shows one rewarded offer and reports its outcome to the owner. Initialize copies the owner's
 * data, lays out the reward and prepares the rewarded button; after that the popup waits for
 * either the button's reward or the close button. Both go through TryAnswer before they call the
 * close action, with true or false, so that the owner gets a single answer. A stored preference,
 * shared by all offers that grant a free first use, decides whether the button asks for a video.
 */
#include "offers/OfferPopup.h"

#include "core/debug/Debug.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Price.h"
#include "core/storage/PreferenceStore.h"
#include "offers/RewardedButton.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "platform/SDKManager.h"
#include "sdk/LumKit.h"

void OfferPopup::OnEnable() {
    if (button) {
        button->onClick.Add(this, &OfferPopup::Button_OnClick);
        button->OnTryWatch.Add(this, &OfferPopup::Button_OnTryWatch);
    }
    if (closeButton) closeButton->OnClick.Add(this, &OfferPopup::CloseButton_OnClick);
    QV::SDKManager::ShowNativeAd();
}

void OfferPopup::OnDisable() {
    if (button) {
        button->onClick.Remove(this, &OfferPopup::Button_OnClick);
        button->OnTryWatch.Remove(this, &OfferPopup::Button_OnTryWatch);
    }
    if (closeButton) closeButton->OnClick.Remove(this, &OfferPopup::CloseButton_OnClick);
    QV::SDKManager::HideNativeAd();
}

// A missing key reads as 0, so a new installation still has its free use; only a stored 1 means
// that it is spent.
bool OfferPopup::IsFirstUseFree() { return PreferenceStore::GetInt(kFirstFreeKey, 0) != 1; }

void OfferPopup::Initialize(const PopupData& data) {
    SlideInPopup::Initialize(data);
    const auto* own = dynamic_cast<const OfferPopupData*>(&data);
    if (!own) {
        Debug::LogError("OfferPopup needs an OfferPopupData", this);
        return;
    }
    // A copy, since the button handlers need the data long after this call has returned.
    popupData = *own;
    LumKit::trackRewardedOffer(popupData.placement, "");
    FillRewards();
    if (timeObject) timeObject->SetActive(popupData.timeText.has_value());
    if (popupData.timeText && timeText) timeText->SetValue(LocalizedText::Params{*popupData.timeText});
    if (icon && popupData.sprite) icon->SetSprite(popupData.sprite);
    if (offerText) offerText->SetValue(popupData.text);

    // Both must hold: this offer grants a free first use, and no earlier offer has used it up.
    const bool free = popupData.isFirstFree && IsFirstUseFree();
    if (button) button->Initialize(Price(Currency::Dollar, 0), popupData.placement, "", free);
    if (free && objVideo) objVideo->SetActive(false);
}

void OfferPopup::FillRewards() {
    // All layouts go off first, so one left active in the prefab or by earlier data cannot stay
    // beside the chosen one. With type None they all stay off and the texts are not touched.
    for (const auto& root : {rewardRootLong, rewardRootShort, rewardRootPlainTextFront, rewardRootPlainTextBackLong}) {
        if (root) root->SetActive(false);
    }
    engine::Ref<engine::Object> shown;
    switch (popupData.rwType) {
        case PopupRewardType::None:
            return;
        case PopupRewardType::RootMoney:
            shown = popupData.isLongOffer ? rewardRootLong : rewardRootShort;
            break;
        case PopupRewardType::TextFront:
            shown = rewardRootPlainTextFront;
            break;
        case PopupRewardType::TextBack:
        // Both back layouts share one root.
        case PopupRewardType::TextBackLong:
            shown = rewardRootPlainTextBackLong;
            break;
    }
    if (shown) shown->SetActive(true);
    SetTexts(rewardText, popupData.rewardText);
    if (popupData.rwType != PopupRewardType::RootMoney) SetTexts(rewardAdditionText, popupData.additionalRewardText);
}

void OfferPopup::SetTexts(const std::vector<engine::Ref<LocalizedText>>& texts, const std::string& value) {
    for (const engine::Ref<LocalizedText>& text : texts) {
        if (text) text->SetValue(value);
    }
}

void OfferPopup::Button_OnClick(SimpleButton& /*button*/) {
    if (!TryAnswer()) return;
    // Read before the close action, so that nothing the owner does in there can change the result.
    const bool wasFree = popupData.isFirstFree && IsFirstUseFree();
    if (popupData.closeAction) popupData.closeAction(true);
    if (wasFree) {
        // Spent only here, once the reward is granted: closing the popup keeps the free use for a
        // later offer.
        PreferenceStore::SetInt(kFirstFreeKey, 1);
        if (objVideo) objVideo->SetActive(true);
    }
}

// Records the press itself, before its outcome is known, so a video that is broken off still
// counts as a click.
void OfferPopup::Button_OnTryWatch() {
    if (WasAnswered()) return;
    if (popupData.events) {
        popupData.events->Emit(
            AnalyticsRewardOfferEvent(popupData.analyticsId, RewardOfferState::OfferClick, popupData.rewardAmount));
    }
}

void OfferPopup::CloseButton_OnClick() {
    // closing while the video plays would lose the reward it may still bring
    if (button && button->IsWatching()) return;
    if (!TryAnswer()) return;
    if (popupData.closeAction) popupData.closeAction(false);
}
