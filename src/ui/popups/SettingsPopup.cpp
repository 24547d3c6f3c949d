/*
 * Wires the settings buttons and keeps the native ad in step with the popup being enabled.
 * OnEnable subscribes and shows the ad, and OnDisable undoes both. OnShow gives each switch its
 * present state and a handler that passes changes to the matching service.
 */
#include "ui/popups/SettingsPopup.h"

#include "core/audio/SoundService.h"
#include "core/effects/VibrationService.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/UIController.h"
#include "platform/SDKManager.h"

void SettingsPopup::OnEnable() {
    if (privacyButton) privacyButton->OnClick.Add(this, &SettingsPopup::PrivacyButton_OnClick);
    if (userAgreeButton) userAgreeButton->OnClick.Add(this, &SettingsPopup::UserAgreeButton_OnClick);
    if (closeButton) closeButton->OnClick.Add(this, &SettingsPopup::CloseButton_OnClick);
    QV::SDKManager::ShowNativeAd();
}

void SettingsPopup::OnDisable() {
    // RemoveAll drops whatever this popup subscribed to a button, so another handler on one of
    // these three needs no line here, but a new button must join the list.
    for (const auto& button : {privacyButton, userAgreeButton, closeButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    QV::SDKManager::HideNativeAd();
}

void SettingsPopup::OnShow() {
    PopupBase::OnShow();
    // Taken at each click: the services are made again with each hotel scene.
    if (soundButton) {
        // The state comes from a static call, so the switch can be set up even with no service
        // registered; a click then finds none and is not passed on.
        soundButton->Initialize(SoundService::IsSoundEnabled(), [](bool enabled) {
            if (const auto sounds = ServiceLocator<SoundService>::Get()) sounds->ChangeSoundAvailability(enabled);
        });
    }
    if (musicButton) {
        musicButton->Initialize(SoundService::IsMusicEnabled(), [](bool enabled) {
            if (const auto sounds = ServiceLocator<SoundService>::Get()) sounds->ChangeMusicAvailability(enabled);
        });
    }
    if (vibrationButton) {
        vibrationButton->Initialize(VibrationService::IsVibrationEnabled(), [](bool enabled) {
            if (const auto vibration = ServiceLocator<VibrationService>::Get())
                vibration->UpdateVibrationState(enabled);
        });
    }
}

void SettingsPopup::PrivacyButton_OnClick() { QV::SDKManager::OpenPrivacy(); }

void SettingsPopup::UserAgreeButton_OnClick() { QV::SDKManager::OpenUserAgree(); }

void SettingsPopup::CloseButton_OnClick() {
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::SettingsPopup);
}
