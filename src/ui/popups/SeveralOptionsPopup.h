#pragma once

#include <functional>
#include <vector>

#include "core/ui/LocalizedText.h"
#include "core/ui/PopupBase.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiRect.h"
#include "ui/popups/PopupOptionInfo.h"

class PopupOptionCell;

/// The room's design choice: one card for each design of the next level, a rewarded one among them perhaps. The
/// first card is previewed as soon as the room is ready for it, and a choice is the only way out: the popup cannot
/// be declined, and it answers once.
class SeveralOptionsPopup : public PopupBase {
public:
    static constexpr std::string_view kRewardedOfferPlace = "ad_rewarded_room_upgrade";
    static constexpr std::string_view kUpgradeEvent = "self_Upgrade";
    static constexpr std::string_view kRoomLevelKey = "roomlevel";
    /// Real seconds from the opening to the first preview, and from the opening to the entrance.
    static constexpr float kFirstPreviewDelay = 0.3f;
    static constexpr float kShowDelay = 0.3f;

    struct OptionsPopupData : PopupData {
        std::vector<PopupOptionInfo> optionsInfo;
        int roomNextNumber = 0;
        float moneyMultiplier = 0;
        int starsReward = 0;
        int rwStarsReward = 0;
        std::function<void(int)> onPreviewClicked;
        std::function<void(int)> onOptionChosen;
        /// Before the first preview; may be empty.
        std::function<void()> OnInitialized;
    };

    void OnShow() override;
    void OnHide() override;
    /// Data of another kind is logged and shows no cards.
    void Initialize(const PopupData& data) override;
    bool CanBeDeclined() const override { return false; }

    const std::vector<engine::Ref<PopupOptionCell>>& Cells() const { return cells; }

private:
    void PreviewFirst();
    void PreviewClicked(PopupOptionCell& cell);
    void ItemChosen(PopupOptionCell& cell);
    /// Until the first preview, after the choice and while a video plays, the cards take no presses.
    bool TakesPresses() const;
    int IndexOf(const PopupOptionCell& cell) const;

    engine::Template cellTemplate;
    engine::Ref<engine::UiRect> cellsRoot;
    engine::Ref<LocalizedText> levelNumber;
    float showDuration = 0;
    float shiftDuration = 0;
    float hideDuration = 0;
    engine::Curve fadeCurve;
    engine::Curve shiftCurve;
    float startShift = 0;

    std::function<void(int)> onPreviewClicked;
    std::function<void(int)> onOptionChosen;
    std::vector<engine::Ref<PopupOptionCell>> cells;
    OptionsPopupData optionsData;
    bool previewed = false;
    bool chosen = false;
    bool hiding = false;

    DESIGNER_FIELDS_WITH(PopupBase, cellTemplate, cellsRoot, levelNumber, showDuration, shiftDuration, hideDuration,
                         fadeCurve, shiftCurve, startShift)
};
