#pragma once

#include <functional>
#include <string>

#include "core/ui/SlideInPopup.h"
#include "engine/ui/Label.h"

class RewardedButton;
class SimpleButton;

/// The money popup that comes by itself now and then: the full offer reward for a video, or the smaller amount it
/// names after "No thanks". Its button never takes a Ticket.
class AutoOfferPopup : public SlideInPopup {
public:
    static constexpr std::string_view kInterstitial = "active_plaqueA";
    static constexpr std::string_view kInterstitialChannel = "oppo";
    static constexpr float kInterstitialDelay = 0.5f;

    struct AutoOfferPopupData : PopupData {
        /// True when the video was watched.
        std::function<void(bool)> closeAction;
        /// The amount shown.
        std::string reward;
        std::string adType;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Data of another kind is logged and leaves the popup without an opener to answer.
    void Initialize(const PopupData& data) override;

private:
    void Button_OnClick(SimpleButton& button);
    void Button_OnTryWatch() {}
    void Button_OnNoThanksButtonClick();
    void Answer(bool watched);

    engine::Ref<engine::Label> rewardText;
    engine::Ref<RewardedButton> button;

    AutoOfferPopupData popupData;
    bool isInitialized = false;

    DESIGNER_FIELDS_WITH(SlideInPopup, rewardText, button)
};
