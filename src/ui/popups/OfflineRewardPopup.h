#pragma once

#include <functional>

#include "core/ui/LocalizedText.h"
#include "core/ui/SlideInPopup.h"

class RewardedButton;
class SimpleButton;

/// Offers the income earned while the player was away, more of it for a rewarded video. Its opener hears the answer
/// once, and closes it.
class OfflineRewardPopup : public SlideInPopup {
public:
    static constexpr std::string_view kPlacement = "out_qrtv";

    struct OfflineRewardPopupData : PopupData {
        /// True when the video was watched.
        std::function<void(bool)> closeAction;
        int rewardCount = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Data of another kind leaves the popup without an opener to answer.
    void Initialize(const PopupData& data) override;

private:
    void Button_OnClick(SimpleButton& button);
    void Button_OnNoThanksButtonClick();
    void Answer(bool watched);

    engine::Ref<RewardedButton> button;
    engine::Ref<LocalizedText> rewardText;

    OfflineRewardPopupData popupData;

    DESIGNER_FIELDS_WITH(SlideInPopup, button, rewardText)
};
