/*
 * Offers the designs for a room's next level and lets one be chosen at most once. Initialize
 * builds a cell per option and schedules PreviewFirst, which opens the popup to presses. From then
 * on the cells' callbacks pass through TakesPresses and go to the opener with the cell's index.
 * Choosing starts OnHide, which calls the base class once the cells have slid away.
 */
#include "ui/popups/SeveralOptionsPopup.h"

#include "core/debug/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "offers/RewardedButton.h"
#include "platform/SDKManager.h"
#include "progression/missions/DailyMissionController.h"
#include "sdk/LumKit.h"
#include "ui/popups/PopupOptionCell.h"

void SeveralOptionsPopup::Initialize(const PopupData& data) {
    PopupBase::Initialize(data);
    const auto* own = dynamic_cast<const OptionsPopupData*>(&data);
    if (!own) {
        Debug::LogError("SeveralOptionsPopup needs an OptionsPopupData", this);
        return;
    }
    optionsData = *own;
    onPreviewClicked = optionsData.onPreviewClicked;
    onOptionChosen = optionsData.onOptionChosen;
    if (levelNumber) levelNumber->SetValue(LocalizedText::IntParams{optionsData.roomNextNumber});

    bool anyRewarded = false;
    for (const PopupOptionInfo& option : optionsData.optionsInfo) {
        auto& cell =
            cellTemplate.Instantiate<PopupOptionCell>({.parent = cellsRoot ? &cellsRoot->GetObject() : nullptr});
        cell.Initialize(
            option.isRw, option.sprite, [this](PopupOptionCell& clicked) { PreviewClicked(clicked); },
            [this](PopupOptionCell& clicked) { ItemChosen(clicked); }, option.selectionColor,
            option.isRw ? optionsData.rwStarsReward : optionsData.starsReward, optionsData.moneyMultiplier);
        // Cells keep the order of optionsInfo, which is what makes IndexOf's result usable as an
        // option index.
        cells.emplace_back(cell);
        anyRewarded = anyRewarded || option.isRw;
    }
    if (anyRewarded) LumKit::trackRewardedOffer(kRewardedOfferPlace, "");
    engine::Tweens::After(*this, kFirstPreviewDelay, [this] { PreviewFirst(); }).SetRealTime();
    // The event carries the level before the upgrade: a roomNextNumber of 3 is sent as 2.
    QV::SDKManager::CustomEvents(std::string(kUpgradeEvent),
                                 {{std::string(kRoomLevelKey), std::to_string(optionsData.roomNextNumber - 1)}});
    if (const engine::Ref<DailyMissionController> missions = DailyMissionController::Ins()) {
        missions->CreaseMissionProgress(DailyMissionType::upgradeRoom, 1);
    }
}

void SeveralOptionsPopup::PreviewFirst() {
    if (optionsData.OnInitialized) optionsData.OnInitialized();
    // Must be set before PreviewClicked, which TakesPresses would otherwise refuse. OnInitialized
    // runs first, so the opener hears it before the first preview.
    previewed = true;
    if (!cells.empty() && cells.front()) PreviewClicked(*cells.front());
}

void SeveralOptionsPopup::OnShow() {
    PopupBase::OnShow();
    namespace Tweens = engine::Tweens;
    if (engine::CanvasGroup* group = CanvasGroup()) {
        group->SetAlpha(0);
        Tweens::Fade(*group, 1, showDuration).SetDelay(kShowDelay).SetEase(fadeCurve).SetRealTime().SetTarget(*this);
    }
    if (cellsRoot) {
        // The resting place is read before the shift. With it at y 0 and startShift 100, the cells
        // jump to -100 and slide back up to 0.
        const engine::Vec2 shown = cellsRoot->AnchoredPosition();
        cellsRoot->SetAnchoredPosition(shown - engine::Vec2{0, startShift});
        Tweens::MoveAnchored(*cellsRoot, shown, shiftDuration)
            .SetDelay(kShowDelay)
            .SetEase(shiftCurve)
            .SetRealTime()
            .SetTarget(*this);
    }
}

void SeveralOptionsPopup::OnHide() {
    if (hiding) return;
    hiding = true;
    namespace Tweens = engine::Tweens;
    // Ends the opening tweens, which have this popup as target, so they do not fight the closing
    // ones over alpha and position.
    Tweens::Kill(*this);
    engine::CanvasGroup* group = CanvasGroup();
    if (group) {
        group->SetInteractable(false);
        Tweens::Fade(*group, 0, hideDuration).SetEase(fadeCurve).SetRealTime().SetTarget(*this);
    }
    // Without cellsRoot there is no slide to complete, so the base class is called at once.
    if (!cellsRoot) {
        PopupBase::OnHide();
        return;
    }
    Tweens::Kill(*cellsRoot);
    // The cells drop by startShift at once and slide the same distance again: from y 0 with
    // startShift 100 they jump to -100 and end at -200.
    const engine::Vec2 dropped = cellsRoot->AnchoredPosition() - engine::Vec2{0, startShift};
    cellsRoot->SetAnchoredPosition(dropped);
    Tweens::MoveAnchored(*cellsRoot, dropped - engine::Vec2{0, startShift}, hideDuration)
        .SetEase(shiftCurve)
        .SetRealTime()
        .SetTarget(*this)
        .OnComplete([this] { PopupBase::OnHide(); });
}

bool SeveralOptionsPopup::TakesPresses() const {
    if (!previewed || chosen || hiding) return false;
    // One running video blocks every cell, so no other design can be previewed or chosen while it
    // is watched.
    return std::ranges::none_of(cells, [](const engine::Ref<PopupOptionCell>& cell) {
        const engine::Ref<RewardedButton> video = cell ? cell->InChildren<RewardedButton>() : nullptr;
        return video && video->IsWatching();
    });
}

void SeveralOptionsPopup::PreviewClicked(PopupOptionCell& cell) {
    if (!TakesPresses()) return;
    for (const engine::Ref<PopupOptionCell>& each : cells) {
        if (each) each->SetChosenState(each.Get() == &cell);
    }
    if (onPreviewClicked) onPreviewClicked(IndexOf(cell));
}

void SeveralOptionsPopup::ItemChosen(PopupOptionCell& cell) {
    if (!TakesPresses()) return;
    // Set before the callback, so a press that arrives during it is refused.
    chosen = true;
    if (onOptionChosen) onOptionChosen(IndexOf(cell));
    OnHide();
}

int SeveralOptionsPopup::IndexOf(const PopupOptionCell& cell) const {
    // A cell that is not in the list gives cells.size(), one past the last index.
    const auto found = std::ranges::find_if(cells, [&cell](const auto& each) { return each.Get() == &cell; });
    return static_cast<int>(found - cells.begin());
}
