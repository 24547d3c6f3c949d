#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/money/Price.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/PopupBase.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "offers/RewardedButton.h"
#include "ui/stars/NewItemSlot.h"
#include "ui/stars/StarsUnlockItemType.h"

class GameData;

/// The level-up popup: the new level on a big star, the level's reward with a video that multiplies it, and a card
/// for each thing the level brings. It answers its opener once, with whether the multiplied reward was earned; a
/// popup closed without an answer counts as declined.
class StarsPopup : public PopupBase {
public:
    using StarsUnlockItemType = ::StarsUnlockItemType;

    static constexpr std::string_view kVideoPlacement = "level_win_qrtv";
    static constexpr std::string_view kInterstitial = "level_win";
    static constexpr std::string_view kOfferPlace = "ad_rewarded_stars_popup";
    static constexpr std::string_view kOppoChannel = "oppo";
    static constexpr float kOppoInterstitialDelay = 0.5f;
    static constexpr float kHideFadeDuration = 0.3f;
    /// The music under the popup, of its full level.
    static constexpr float kQuietMusic = 0.2f;

    struct StarsPopupData : PopupData {
        Price reward;
        /// The hotel level after the raise; the popup shows the one after it.
        int starsCount = 0;
        GameData* data = nullptr;
        /// True when the multiplied reward was earned.
        std::function<void(bool)> onClose;
        std::vector<NewItemSlot::ItemSlotInfo> infos;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnShow() override;
    void OnHide() override;
    /// The data must be a StarsPopupData; any other is logged and ignored.
    void Initialize(const PopupData& data) override;

    /// Whether the first answer has been given.
    bool WasAnswered() const { return answer->given; }

private:
    struct Answer {
        std::function<void(bool)> onClose;
        bool given = false;
    };

    void ExtraRewardButton_OnClick(SimpleButton& button);
    void ExtraRewardButton_OnNoThanksButtonClick();
    bool IsWatching() const { return extraRewardButton && extraRewardButton->IsWatching(); }
    /// Only the first counts.
    static void Give(Answer& answer, bool doubled);
    void PlayEntrance();
    void ShowCards(const std::vector<NewItemSlot::ItemSlotInfo>& infos);
    /// Shrinks the row of cards to the width it has.
    void FitCards();

    engine::Ref<LocalizedText> starsCount;
    engine::Ref<RewardedButton> extraRewardButton;
    engine::Ref<LocalizedText> reward;
    engine::Ref<engine::Image> bigStar;
    std::vector<engine::Ref<engine::Image>> smallStars;
    engine::Ref<engine::Graphic> levelText;
    engine::Ref<engine::Image> starLine;
    engine::Ref<engine::Image> starMoving;
    engine::Ref<engine::Object> rewardRoot;
    engine::Template itemSlot;
    engine::Ref<engine::Object> unlockedItemsRoot;
    engine::Curve bounceCurve;
    float starsBounceDuration = 0.5f;
    float movingStarShift = 0;
    float movingStarMoveDuration = 0;
    engine::Curve starMovementEase;
    engine::Curve starRotationEase;
    float starRotationDuration = 0;
    float starRotationAngle = 360;
    float slotsShowDelay = 0;
    float slotsShowTime = 0;
    float betweenSlotsShowDelay = 0;
    engine::Curve slotShowCurve;

    std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    std::vector<engine::Ref<NewItemSlot>> items;
    float movingStarInitialPosition = 0;
    bool hiding = false;
    /// Asked to close while its video played: it closes when the video has ended.
    bool closeRequested = false;

    DESIGNER_FIELDS_WITH(PopupBase, starsCount, extraRewardButton, reward, bigStar, smallStars, levelText, starLine,
                         starMoving, rewardRoot, itemSlot, unlockedItemsRoot, bounceCurve, starsBounceDuration,
                         movingStarShift, movingStarMoveDuration, starMovementEase, starRotationEase,
                         starRotationDuration, starRotationAngle, slotsShowDelay, slotsShowTime, betweenSlotsShowDelay,
                         slotShowCurve)
};
