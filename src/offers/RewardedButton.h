#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/LocalizedText.h"
#include "core/ui/SimpleButton.h"

class Price;
class Wallet;

/// The one button that pays for a reward: with a Ticket from the wallet while the player holds any, once for free
/// when its owner says so, or else with a rewarded video of its placement. Its no-thanks companion fades in a
/// while after set-up, so that a player can always leave a popup that has one. The inherited onClick means that
/// the reward was earned.
class RewardedButton : public SimpleButton {
public:
    static constexpr float kNoThanksDelayWithoutVideo = 0.5f;
    static constexpr float kNoThanksFadeDuration = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Labels the rewards with `specialText`, or else with "+" and the price.
    void Initialize(const Price& price, const std::string& placement, const std::string& specialText, bool free);
    /// Only a video pays: a Ticket never does.
    void Initialize(const std::string& adType);
    /// Stops the no-thanks countdown.
    void Deinitialize();

    /// A video of this button is playing; its popup's other buttons wait for the result.
    bool IsWatching() const { return isWatching; }
    const std::string& Placement() const { return buttonPlacement; }

    engine::Event<> OnNoThanksButtonClick;
    /// Pressed, before the way to pay is chosen.
    engine::Event<> OnTryWatch;

protected:
    void OnClick() override;

private:
    void Setup(const std::string& placement);
    void ShowButton(bool videoReady);
    void GrantReward() { onClick(*this); }
    void VideoClosed(bool watched);
    void ShowNoThanks();
    void NoThanksButton_OnClick();
    void SetButtonInteractable(bool value);

    std::vector<engine::Ref<LocalizedText>> rewardTexts;
    bool shouldUseNoThanks = false;
    engine::Ref<engine::CanvasGroup> noThanksGroup;
    engine::Ref<engine::Button> noThanksButton;
    float noThanksShowDelay = 2;
    bool usePrice = true;

    std::string buttonPlacement;
    float showNoThanksTimer = -1;
    Wallet* wallet = nullptr;
    bool isWatching = false;

    DESIGNER_FIELDS_WITH(SimpleButton, rewardTexts, shouldUseNoThanks, noThanksGroup, noThanksButton, noThanksShowDelay,
                         usePrice)
};
