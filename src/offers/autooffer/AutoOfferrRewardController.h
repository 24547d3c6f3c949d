#pragma once

#include "core/money/Price.h"
#include "core/ui/PopupType.h"
#include "engine/Engine.h"

class GameSession;
class PopupBase;

/// Brings the automatic money popup at the intervals of play time that the platform's counter keeps. Each hotel's
/// controller arms the counter with its own handlers and takes them off when it goes, so the offer keeps coming in
/// whatever hotel is current.
class AutoOfferrRewardController : public engine::Behaviour {
public:
    static constexpr std::string_view kCounterType = "active_plaqueA";
    static constexpr std::string_view kConfigName = "AutoPopup";
    static constexpr float kFirstShow = 60;
    static constexpr float kDefaultInterval = 40;
    static constexpr std::string_view kPlacement = "coin_qrtv";
    /// Without the video the popup pays this share of the reward.
    static constexpr float kDeclinedShare = 0.2f;

    void OnDisable() override;

    void Init(GameSession& gameSession);

    void PopupWin();
    bool PopupCondition() { return true; }
    /// The counter may count again once the popup is gone.
    bool PopupClose() { return !isActivated; }
    void CloseAction(bool result);
    Price GetBoosterReward(bool isWatchVideo) const;
    /// What "No thanks" pays of a reward: a fifth, up to the next whole dollar.
    static Price DeclinedReward(const Price& reward);

    bool IsActivated() const { return isActivated; }

private:
    void Popup_OnOpen(PopupBase& popup);
    void PopupManager_OnPopupStateChanged(PopupType type, bool shown);
    void Pay(bool watched);

    engine::Ref<GameSession> session;
    bool isActivated = false;
    bool isArmed = false;

    DESIGNER_FIELDS()
};
