/*
 * Grants a reward in return for a ticket, a free use or a watched video, and offers a "no thanks"
 * way out after a delay. Both forms of Initialize end in Setup, which checks for a video, shows or
 * hides the button and starts the delay. OnClick either grants the reward at once or starts a
 * video, whose result arrives in VideoClosed. A negative timer means that no delay is running, and
 * OnFrame counts it down otherwise.
 */
#include "offers/RewardedButton.h"

#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/money/Price.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "engine/tween/Tweens.h"
#include "sdk/LQManager.h"
#include "sdk/LumKit.h"

void RewardedButton::OnEnable() {
    if (noThanksButton) noThanksButton->OnClick.Add(this, &RewardedButton::NoThanksButton_OnClick);
}

void RewardedButton::OnDisable() {
    if (noThanksButton) noThanksButton->OnClick.Remove(this, &RewardedButton::NoThanksButton_OnClick);
    showNoThanksTimer = -1;
}

void RewardedButton::Initialize(const Price& price, const std::string& placement, const std::string& specialText,
                                bool free) {
    // A special text replaces the price label entirely; without one the label is the price with a
    // plus sign in front.
    const std::string label = specialText.empty() ? "+" + price.ToPriceString(true) : specialText;
    for (const engine::Ref<LocalizedText>& text : rewardTexts) {
        if (text) text->SetValue(label);
    }
    isFree = free;
    Setup(placement);
}

void RewardedButton::Initialize(const std::string& adType) {
    // Without a price the button never takes a ticket, and the reward labels keep their text.
    usePrice = false;
    Setup(adType);
}

void RewardedButton::Deinitialize() { showNoThanksTimer = -1; }

void RewardedButton::Setup(const std::string& placement) {
    buttonPlacement = placement;
    // The way out starts invisible and dead to presses; ShowNoThanks brings it back when the delay
    // is over.
    if (noThanksButton) noThanksButton->SetInteractable(false);
    if (noThanksGroup) noThanksGroup->SetAlpha(0);
    const bool videoReady = LumKitInternal::LQManager::Instance().IsRewardedAvailable(buttonPlacement);
    // A button without a video stays hidden for the life of its popup: a new popup gives it a new chance.
    if (!btnCanvasGroup && button) ShowButton(videoReady);
    // The delay depends on whether there is a video to watch, and without `shouldUseNoThanks` it
    // is not started.
    if (shouldUseNoThanks) showNoThanksTimer = videoReady ? noThanksShowDelay : kNoThanksDelayWithoutVideo;
    if (!wallet) {
        if (const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get()) {
            wallet = session->Data().wallet.get();
        }
    }
}

void RewardedButton::ShowButton(bool videoReady) {
    engine::Object& buttonObject = button->GetObject();
    engine::Ref<engine::CanvasGroup> group = buttonObject.Get<engine::CanvasGroup>();
    // Reuses the object's own group if it has one. The group also marks that visibility has been
    // decided, as Setup calls this only while it is empty.
    btnCanvasGroup = group ? group : engine::Ref<engine::CanvasGroup>(buttonObject.Add<engine::CanvasGroup>());
    btnCanvasGroup->SetAlpha(videoReady ? 1 : 0);
    btnCanvasGroup->SetInteractable(videoReady);
    // Alpha alone would leave an invisible button that still catches presses.
    btnCanvasGroup->SetBlocksRaycasts(videoReady);
}

void RewardedButton::OnClick() {
    if (button && button->IsInteractable()) OnTryWatch();
    if (wallet && usePrice && wallet->GetValue(Currency::Ticket) > 0) {
        // The event reports the balance before the payment, so it is read ahead of the withdrawal:
        // with 3 tickets it carries 3 and a change of -1.
        const float before = wallet->GetValue(Currency::Ticket);
        wallet->Withdraw(Price(Currency::Ticket, 1));
        if (const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get()) {
            session->Events().Emit(CurrencyChangeEvent(buttonPlacement, -1, before, Currency::Ticket, 0));
        }
        GrantReward();
        return;
    }
    // Shut off before the reward or the video starts, so that a second press cannot start another;
    // both paths below switch it on again.
    SetButtonInteractable(false);
    if (isFree) {
        GrantReward();
        SetButtonInteractable(true);
        return;
    }
    // Set before the call: if the callback came at once, setting it afterwards would leave the
    // button marked as watching for good.
    isWatching = true;
    // The video can outlast the popup. The callback therefore holds a reference that it tests, and
    // drops the result if the button has gone.
    LumKit::showRewarded(buttonPlacement, [self = engine::Ref<RewardedButton>(this)](bool watched) {
        if (self) self->VideoClosed(watched);
    });
}

void RewardedButton::VideoClosed(bool watched) {
    // Cleared before the reward is granted, so that handlers of the grant no longer find a video
    // in progress. The button comes back in either case, which lets the player try again after
    // breaking off.
    isWatching = false;
    if (watched) GrantReward();
    SetButtonInteractable(true);
}

void RewardedButton::SetButtonInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

void RewardedButton::OnFrame() {
    if (showNoThanksTimer < 0) return;
    // on real time, like the rest of the interface
    showNoThanksTimer -= engine::Time::RealDelta();
    // Fires once, in the first frame that takes the timer below zero, because ShowNoThanks puts it
    // back to -1.
    if (showNoThanksTimer < 0) ShowNoThanks();
}

void RewardedButton::ShowNoThanks() {
    showNoThanksTimer = -1;
    if (!noThanksGroup) {
        if (noThanksButton) noThanksButton->SetInteractable(true);
        return;
    }
    // Presses count only after the fade has ended, so a half-visible button cannot be hit by
    // accident; without a group to fade, they count at once.
    engine::Tweens::Fade(*noThanksGroup, 1, kNoThanksFadeDuration).SetRealTime().SetTarget(*this).OnComplete([this] {
        if (noThanksButton) noThanksButton->SetInteractable(true);
    });
}

void RewardedButton::NoThanksButton_OnClick() {
    // the video's result is still to come: leaving now would lose the reward it may bring
    if (!shouldUseNoThanks || isWatching) return;
    showNoThanksTimer = -1;
    OnNoThanksButtonClick();
}
