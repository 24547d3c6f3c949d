#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/LocalizationKeys.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/SlideInPopup.h"
#include "engine/ui/Button.h"

class GameEventSystem;
class RewardedButton;
class SimpleButton;

/// The one popup of the rewarded offers (money box, boosters, rides, the VIP guest): a title, the reward in one of
/// four layouts, an optional duration and an icon over a rewarded button. It knows nothing of rewards: its owner
/// pays from the close action, which hears once whether the reward was earned. The native ad shows while it is up.
class OfferPopup : public SlideInPopup {
public:
    static constexpr std::string_view kFirstFreeKey = "FirstPopupFree";

    NESTED_ENUM(PopupRewardType, None = 0, RootMoney = 1, TextFront = 2, TextBack = 3, TextBackLong = 4);

    /// Built by the owner for every opening.
    struct OfferPopupData : PopupData {
        LocalizationKeys text = LocalizationKeys::None;
        std::string rewardText;
        /// Text layouts only.
        std::string additionalRewardText;
        PopupRewardType rwType = PopupRewardType::None;
        /// Money layout: the long variant.
        bool isLongOffer = false;
        std::string placement;
        /// None hides the duration.
        std::optional<std::string> timeText;
        engine::SpriteAsset sprite;
        /// True when the reward was granted, false when the player closed the popup.
        std::function<void(bool)> closeAction;
        /// Hears the click record; may be null.
        GameEventSystem* events = nullptr;
        std::string analyticsId;
        float rewardAmount = 0;
        /// The first granted use of such an offer on this installation is free.
        bool isFirstFree = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// The data must be an OfferPopupData; any other is logged and ignored.
    void Initialize(const PopupData& data) override;

    /// Whether the next offer that grants its first use free will be free.
    static bool IsFirstUseFree();

private:
    void FillRewards();
    static void SetTexts(const std::vector<engine::Ref<LocalizedText>>& texts, const std::string& value);
    void Button_OnClick(SimpleButton& button);
    void Button_OnTryWatch();
    void CloseButton_OnClick();

    engine::Ref<engine::Image> icon;
    engine::Ref<LocalizedText> offerText;
    std::vector<engine::Ref<LocalizedText>> rewardText;
    std::vector<engine::Ref<LocalizedText>> rewardAdditionText;
    engine::Ref<engine::Object> rewardRootLong;
    engine::Ref<engine::Object> rewardRootShort;
    engine::Ref<engine::Object> rewardRootPlainTextFront;
    engine::Ref<engine::Object> rewardRootPlainTextBackLong;
    engine::Ref<RewardedButton> button;
    engine::Ref<engine::Object> timeObject;
    engine::Ref<LocalizedText> timeText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Object> objVideo;

    OfferPopupData popupData;

    DESIGNER_FIELDS_WITH(SlideInPopup, icon, offerText, rewardText, rewardAdditionText, rewardRootLong, rewardRootShort,
                         rewardRootPlainTextFront, rewardRootPlainTextBackLong, button, timeObject, timeText,
                         closeButton, objVideo)
};
