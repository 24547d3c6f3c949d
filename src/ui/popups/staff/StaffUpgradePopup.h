#pragma once

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

class HireStaffTab;
class RewardedButton;
class SimpleButton;
class TabContent;
class Tabs;
class UpgradeStaffTab;

/// A staff popup, opened by its stand: a hire page and an upgrade page, and under the page that shows a rewarded
/// button that pays a fixed sum of dollars.
class StaffUpgradePopup : public PopupBase {
public:
    static constexpr std::string_view kRewardPlacement = "ad_rewarded_worker_popup_money";
    /// Between the page's bottom edge and the reward button.
    static constexpr float kButtonGap = 30;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize(const PopupData& data) override;
    void Close();

    engine::Ref<::Tabs> Tabs() const { return tabs; }
    engine::Ref<UpgradeStaffTab> UpgradeTab() const { return upgradeTab; }
    engine::Ref<HireStaffTab> HireTab() const { return hireTab; }
    engine::Ref<engine::UiRect> RewardButtonRoot() const { return rwButtonRoot; }

private:
    void OnClickClose();
    void RwButton_OnClick(SimpleButton& button);
    void Tabs_OnTabChanged(TabContent& tab);
    void UpgradeTab_OnStateUpdated();
    void Follow(bool isFollowing);
    float Reward() const;

    engine::Ref<::Tabs> tabs;
    engine::Ref<HireStaffTab> hireTab;
    engine::Ref<UpgradeStaffTab> upgradeTab;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::UiRect> rwButtonRoot;
    engine::Ref<RewardedButton> rwButton;

    bool isFollowing = false;

    DESIGNER_FIELDS_WITH(PopupBase, tabs, hireTab, upgradeTab, close, rwButtonRoot, rwButton)
};

/// The popup of the cleaners' stand.
class CleanerUpgradePopup : public StaffUpgradePopup {};

/// The popup of the receptionists' stand.
class ReceptionUpgradePopup : public StaffUpgradePopup {};
