/*
 * Runs the main screen overlay: it hands the session to the counters, bars and offer panels, and
 * reacts to buttons, popups, missions and touches. OnEnable hooks the buttons and the long-lived
 * events, Initialize supplies the session and hooks the joystick, and OnDisable releases all of
 * these. The follow flag ties the target button's sprite to the control mode of UIController.
 * Listed popups fade the whole overlay out, and it returns once none of them is left. Parts that
 * the designer left unset are skipped.
 */
#include "ui/hud/HudScreen.h"

#include <algorithm>

#include "characters/camera/CameraController.h"
#include "characters/input/Input2DListener.h"
#include "core/debug/Debug.h"
#include "core/session/GameSession.h"
#include "core/ui/UIController.h"
#include "engine/tween/Tweens.h"
#include "hotel/Hotel.h"
#include "offers/HotelOffersController.h"
#include "offers/boosters/TimeLimitedOffersUiController.h"
#include "offers/rides/TransportController.h"
#include "offers/shop/InAppButtonsController.h"
#include "progression/missions/DailyMission.h"
#include "progression/missions/DailyMissionController.h"
#include "ui/hud/MoneyCounter.h"
#include "ui/hud/StarsBar.h"
#include "ui/hud/TransportUiController.h"
#include "ui/map/MapButton.h"

namespace {

// Empty while there is no UIController or it has no input manager, so callers test the result
// before they hook or unhook.
engine::Ref<Input2DListener> Joystick() {
    const auto ui = UIController::Instance();
    if (!ui || !ui->InputManager()) return {};
    return ui->InputManager()->Get<Input2DListener>();
}

void Bind(const engine::Ref<engine::Button>& button, HudScreen* hud, void (HudScreen::*handler)()) {
    if (button) button->OnClick.Add(hud, handler);
}

void Unbind(const engine::Ref<engine::Button>& button, HudScreen* hud, void (HudScreen::*handler)()) {
    if (button) button->OnClick.Remove(hud, handler);
}

}  // namespace

// Each hook here has its counterpart in OnDisable; a new one needs both, or the handler stays
// registered after the screen is disabled. The joystick is hooked in Initialize instead.
void HudScreen::OnEnable() {
    Bind(settingsButton, this, &HudScreen::SettingsButton_OnClick);
    Bind(targetButton, this, &HudScreen::OnClickTargetBtn);
    Bind(btnDailyMission, this, &HudScreen::DailyMissionButton_OnClick);
    if (const auto ui = UIController::Instance())
        ui->Popups().OnPopupStateChanged.Add(this, &HudScreen::PopupManager_OnPopupStateChanged);
    if (const auto missions = DailyMissionController::Ins())
        missions->CompleteMissionInvoke.Add(this, &HudScreen::OnDailyMissionComplete);
    DailyMission::OnCloseInvoke().Add(this, &HudScreen::OnDailyMissionReset);
}

void HudScreen::OnDisable() {
    if (inAppButtonsController) inAppButtonsController->Deinitialize();
    if (const auto ui = UIController::Instance()) {
        ui->Popups().OnPopupStateChanged.Remove(this, &HudScreen::PopupManager_OnPopupStateChanged);
        if (const auto joystick = Joystick()) joystick->onTouchDown.Remove(this, &HudScreen::InputManager_OnTouchDown);
    }
    Unbind(settingsButton, this, &HudScreen::SettingsButton_OnClick);
    Unbind(targetButton, this, &HudScreen::OnClickTargetBtn);
    Unbind(btnDailyMission, this, &HudScreen::DailyMissionButton_OnClick);
    if (const auto missions = DailyMissionController::Ins())
        missions->CompleteMissionInvoke.Remove(this, &HudScreen::OnDailyMissionComplete);
    DailyMission::OnCloseInvoke().Remove(this, &HudScreen::OnDailyMissionReset);
    if (timeLimitedOffers) timeLimitedOffers->Deinitialize();
}

// Must have a live session, whose hotel object may still be missing; the ride panel is then left
// uninitialised. The session is stored first because InitializeBoosters, called last, reads it
// from the member.
void HudScreen::Initialize(GameSession& gameSession) {
    session = gameSession;
    for (const engine::Ref<MoneyCounter>& counter : moneyCounters) {
        if (counter) counter->Initialize(gameSession);
    }
    if (starsBar) starsBar->Initialize(gameSession);
    if (mapButton) mapButton->Initialize(gameSession);
    if (inAppButtonsController) inAppButtonsController->Initialize(gameSession);
    engine::Object* hotel = gameSession.HotelObject();
    // The search takes in inactive children, so rides that are switched off at this moment are
    // found as well.
    const auto rides = hotel ? hotel->InChildren<TransportController>(engine::Search::IncludeInactive) : nullptr;
    if (transportController && rides) transportController->Initialize(gameSession.Events(), *rides);
    // Hidden at once, without a fade, so that a finger left from earlier does not linger on the
    // new screen.
    SetFingerTutorialState(false, true);
    if (const auto joystick = Joystick()) joystick->onTouchDown.Add(this, &HudScreen::InputManager_OnTouchDown);
    const auto missions = DailyMissionController::Ins();
    if (objMissionTip) objMissionTip->SetActive(missions && missions->CheckCompleteMission());
    // A hotel left in free view would keep the joystick off in the next one.
    SetFollowView(true);
    InitializeBoosters();
}

// Walks from the session to the hotel, its offers controller and the timed offers. A gap anywhere
// in that chain leaves the booster panel uninitialised.
void HudScreen::InitializeBoosters() {
    if (!timeLimitedOffers) return;
    const engine::Object* hotelObject = session ? session->HotelObject() : nullptr;
    const engine::Ref<Hotel> hotel = hotelObject ? hotelObject->Get<Hotel>() : engine::Ref<Hotel>();
    const auto offers =
        hotel ? hotel->OffersController().As<HotelOffersController>() : engine::Ref<HotelOffersController>();
    if (offers && offers->TimeOffersController()) {
        timeLimitedOffers->Initialize(session->Events(), *offers->TimeOffersController());
    }
}

void HudScreen::SetFingerTutorialState(bool isEnabled, bool immediate) {
    if (!fingerTutorial) return;
    engine::CanvasGroup& finger = *fingerTutorial;
    // A running fade has to go first. If the finger were shown again during a fade-out, the old
    // fade's completion would still switch the object off.
    engine::Tweens::Kill(finger);
    if (immediate) {
        finger.SetAlpha(isEnabled ? 1 : 0);
        finger.GetObject().SetActive(isEnabled);
        return;
    }
    // The object is switched on before fading in but switched off only after fading out; an
    // inactive object would show neither fade.
    if (isEnabled) finger.GetObject().SetActive(true);
    engine::Tween fade =
        engine::Tweens::Fade(finger, isEnabled ? 1 : 0, kFingerFadeTime).SetRealTime().SetTarget(finger);
    if (!isEnabled) fade.OnComplete([&finger] { finger.GetObject().SetActive(false); });
}

// Shows or hides the badge of one type. The progress, time and click functions matter only for
// showing; hiding looks at the type alone.
void HudScreen::UpdateNotificationState(NotificationType type, std::function<float()> getProgress,
                                        std::function<std::string()> getTimeFunc, std::function<void()> onClick,
                                        bool isShowing) {
    if (isShowing) {
        const auto row =
            std::ranges::find_if(notifications, [type](const NotificationByType& entry) { return entry.type == type; });
        // A type without a row in the designer's list has no template, so nothing is shown for it.
        if (row == notifications.end() || !notificationRoot) return;
        auto& badge = row->notification.Instantiate<NotificationWithTimer>({.parent = notificationRoot.Get()});
        badge.Initialize(session ? &session->Events() : nullptr, std::move(getProgress), std::move(getTimeFunc),
                         std::move(onClick), true, {}, engine::Color{0, 0, 0, 0});
        activeNotifications.emplace_back(badge);
        return;
    }
    const auto shown = std::ranges::find_if(
        activeNotifications,
        [type](const engine::Ref<NotificationWithTimer>& badge) { return badge && badge->Type() == type; });
    if (shown == activeNotifications.end()) return;
    // Bound before the erase, which invalidates the iterator. The reference is to the badge
    // itself, not to the list's entry, and so outlasts it.
    NotificationWithTimer& badge = **shown;
    activeNotifications.erase(shown);
    // Hooked just before Deinitialize, so the object is destroyed when the badge reports that it
    // is done, not straight away here.
    badge.OnDeinitialize.Add(this, &HudScreen::Notification_OnDeinitialize);
    badge.Deinitialize();
}

void HudScreen::Notification_OnDeinitialize(NotificationWithTimer& badge) { badge.GetObject().Destroy(); }

void HudScreen::InputManager_OnTouchDown(const Touch2DEvent& /*touch*/) {
    // Once the finger is switched off, further touches start no new fade.
    if (fingerTutorial && fingerTutorial->GetObject().IsActiveSelf()) SetFingerTutorialState(false, false);
}

void HudScreen::OnClickTargetBtn() {
    // Tested before the flag flips: the camera is reset only on the way from free view back to
    // following.
    if (!isFollowView) {
        if (const auto camera = CameraController::Instance()) camera->ResetMainCamera();
    }
    SetFollowView(!isFollowView);
}

void HudScreen::SetFollowView(bool follow) {
    isFollowView = follow;
    // Sprite 1 stands for following and sprite 0 for free view. With fewer sprites than that the
    // image keeps its current one, while the control mode still changes.
    const std::size_t look = follow ? 1 : 0;
    if (imgTarget && look < spTargets.size()) imgTarget->SetSprite(spTargets[look]);
    const auto ui = UIController::Instance();
    if (!ui) return;
    if (follow) {
        ui->FollowControll();
    } else {
        ui->FreeControll();
    }
}

void HudScreen::SettingsButton_OnClick() {
    const auto ui = UIController::Instance();
    if (!ui) return;
    ui->Popups().Show(PopupType::SettingsPopup, [](PopupBase& popup) { popup.Initialize(PopupBase::PopupData{}); });
}

void HudScreen::DailyMissionButton_OnClick() {
    if (const auto missions = DailyMissionController::Ins()) missions->ShowPopup();
}

// Types outside popupsToHideFrom are ignored, both when they open and when they close.
void HudScreen::PopupManager_OnPopupStateChanged(PopupType type, bool isShown) {
    if (std::ranges::find(popupsToHideFrom, type) == popupsToHideFrom.end()) return;
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    if (isShown) {
        // Input is cut at once, not at the end of the fade, so the fading buttons cannot be
        // pressed under the popup.
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        engine::Tweens::Kill(*group);
        engine::Tweens::Fade(*group, 0, kPopupFadeTime).SetRealTime().SetTarget(*group);
        return;
    }
    // Another listed popup may still be up: if two are open and one closes, the overlay stays
    // hidden until the second closes too.
    if (IsHidingPopupUp()) return;
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    // A fade-out may still be running when the popup closes quickly; it is stopped so that two
    // fades do not pull the alpha in opposite directions.
    engine::Tweens::Kill(*group);
    engine::Tweens::Fade(*group, 1, kPopupFadeTime).SetRealTime().SetTarget(*group);
}

// Counts listed popups that are in progress as well as the active ones, so the overlay does not
// come back while one of them is still on its way.
bool HudScreen::IsHidingPopupUp() const {
    const auto ui = UIController::Instance();
    if (!ui) return false;
    const PopupManager& popups = ui->Popups();
    const auto listed = [this](PopupType type) {
        return std::ranges::find(popupsToHideFrom, type) != popupsToHideFrom.end();
    };
    const bool active = std::ranges::any_of(popups.ActivePopups(), [&listed](const engine::Ref<PopupBase>& popup) {
        return popup && listed(popup->GetPopupType());
    });
    return active || std::ranges::any_of(popups.PopupsInProgress(), listed);
}

void HudScreen::OnDailyMissionComplete() { ShowMissionTip(kMissionCompleteLog); }

void HudScreen::OnDailyMissionReset() { ShowMissionTip(kMissionResetLog); }

// Completion and reset both end up here and differ only in the log text. The tip follows a fresh
// check of the missions, not the event that arrived, and is hidden when there is no controller.
void HudScreen::ShowMissionTip(std::string_view log) {
    const auto missions = DailyMissionController::Ins();
    const bool complete = missions && missions->CheckCompleteMission();
    Debug::Log(std::string(log) + (complete ? "True" : "False"));
    if (objMissionTip) objMissionTip->SetActive(complete);
}
