#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PopupType.h"
#include "core/ui/ScreenBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "offers/NotificationWithTimer.h"
#include "offers/boosters/TimeLimitedOffersUiController.h"

class GameSession;
class MapButton;
class MoneyCounter;
class InAppButtonsController;
class TransportUiController;
class StarsBar;
class Touch2DEvent;

/// The screen over every hotel: money counters, the star bar, the follow and free camera toggle, and the buttons
/// that open the settings, the daily missions, the map and the shop. It fades out while popups of the listed kinds
/// are up.
class HudScreen : public ScreenBase {
public:
    static constexpr float kPopupFadeTime = 0.1f;
    static constexpr float kFingerFadeTime = 0.3f;
    static constexpr std::string_view kMissionCompleteLog = "OnDailyMissionComplete_";
    static constexpr std::string_view kMissionResetLog = "OnDailyMissionReset_";

    using NotificationType = ::NotificationType;
    /// The badge template of one kind of offer.
    struct NotificationByType {
        NotificationType type = NotificationType::None;
        engine::Template notification;

        DESIGNER_FIELDS(type, notification)
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Binds the screen to the hotel's session; the touch steers the player again.
    void Initialize(GameSession& gameSession);
    /// The tutorial's finger hint; any touch on the game puts it away.
    void SetFingerTutorialState(bool isEnabled, bool immediate);

    /// Shows the badge of that kind, counting down, which runs `onClick` when pressed; or slides it out.
    void UpdateNotificationState(NotificationType type, std::function<float()> getProgress,
                                 std::function<std::string()> getTimeFunc, std::function<void()> onClick,
                                 bool isShowing);

    bool IsFollowView() const { return isFollowView; }

private:
    void OnClickTargetBtn();
    void SettingsButton_OnClick();
    void DailyMissionButton_OnClick();
    void InputManager_OnTouchDown(const Touch2DEvent& touch);
    void PopupManager_OnPopupStateChanged(PopupType type, bool isShown);
    void OnDailyMissionComplete();
    void OnDailyMissionReset();
    void ShowMissionTip(std::string_view log);
    bool IsHidingPopupUp() const;
    void SetFollowView(bool follow);
    void Notification_OnDeinitialize(NotificationWithTimer& badge);
    void InitializeBoosters();

    std::vector<engine::Ref<MoneyCounter>> moneyCounters;
    engine::Ref<StarsBar> starsBar;
    engine::Ref<engine::CanvasGroup> fingerTutorial;
    std::vector<NotificationByType> notifications;
    engine::Ref<engine::Object> notificationRoot;
    engine::Ref<MapButton> mapButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> btnDailyMission;
    engine::Ref<InAppButtonsController> inAppButtonsController;
    engine::Ref<TransportUiController> transportController;
    std::vector<PopupType> popupsToHideFrom;
    engine::Ref<engine::Button> targetButton;
    engine::Ref<engine::Image> imgTarget;
    /// Shown in free view, then in follow view.
    std::vector<engine::SpriteAsset> spTargets;
    engine::Ref<engine::Object> objMissionTip;
    engine::Ref<TimeLimitedOffersUiController> timeLimitedOffers;

    engine::Ref<GameSession> session;
    std::vector<engine::Ref<NotificationWithTimer>> activeNotifications;
    bool isFollowView = true;

    DESIGNER_FIELDS_WITH(ScreenBase, moneyCounters, starsBar, fingerTutorial, notifications, notificationRoot,
                         mapButton, settingsButton, btnDailyMission, inAppButtonsController, transportController,
                         popupsToHideFrom, targetButton, imgTarget, spTargets, objMissionTip, timeLimitedOffers)
};
