/*
 * Shows the automatic money popup and passes the player's answer to whoever opened it. The
 * button's earned reward and its "No thanks" both end in Answer, which runs the opener's
 * closeAction with true or false. Initialize must have taken the opener's data first, or the
 * answer goes nowhere.
 */
#include "offers/autooffer/AutoOfferPopup.h"

#include "core/debug/Debug.h"
#include "core/time/TimerManager.h"
#include "offers/RewardedButton.h"
#include "platform/SDKManager.h"

void AutoOfferPopup::OnEnable() {
    if (button) {
        button->onClick.Add(this, &AutoOfferPopup::Button_OnClick);
        button->OnTryWatch.Add(this, &AutoOfferPopup::Button_OnTryWatch);
        button->OnNoThanksButtonClick.Add(this, &AutoOfferPopup::Button_OnNoThanksButtonClick);
    }
    QV::SDKManager::ShowNativeAd();
    // Hidden before the popup opens, the mini video is not shown again when it closes.
    if (QV::SDKManager::IsMiniVideoShowing()) QV::SDKManager::HideMiniVideo();
    if (QV::SDKManager::IsChannels({std::string(kInterstitialChannel)})) {
        // The callback captures nothing, so it does not need the popup to exist when the delay is
        // over.
        TimerManager::Instance().DelayInvoke(kInterstitialDelay,
                                             [] { QV::SDKManager::ShowInterstitial(std::string(kInterstitial)); });
    }
}

void AutoOfferPopup::OnDisable() {
    if (button) {
        button->onClick.Remove(this, &AutoOfferPopup::Button_OnClick);
        button->OnTryWatch.Remove(this, &AutoOfferPopup::Button_OnTryWatch);
        button->OnNoThanksButtonClick.Remove(this, &AutoOfferPopup::Button_OnNoThanksButtonClick);
    }
    QV::SDKManager::HideNativeAd();
}

void AutoOfferPopup::Initialize(const PopupData& data) {
    SlideInPopup::Initialize(data);
    const auto* own = dynamic_cast<const AutoOfferPopupData*>(&data);
    if (!own) {
        Debug::LogError("AutoOfferPopup needs an AutoOfferPopupData", this);
        return;
    }
    // A copy is kept because the opener's data may be a local that is gone before the player
    // answers.
    popupData = *own;
    if (rewardText) rewardText->SetText(popupData.reward);
    isInitialized = true;
    if (button) button->Initialize(popupData.adType);
}

void AutoOfferPopup::Button_OnClick(SimpleButton& /*button*/) { Answer(true); }

void AutoOfferPopup::Button_OnNoThanksButtonClick() { Answer(false); }

void AutoOfferPopup::Answer(bool watched) {
    // Without data the call stops before TryAnswer, so no answer is used up.
    if (!isInitialized || !TryAnswer()) return;
    if (popupData.closeAction) popupData.closeAction(watched);
}
