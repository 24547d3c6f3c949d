#pragma once

#include "core/ui/PopupBase.h"
#include "core/ui/SwitchableButton.h"
#include "engine/ui/Button.h"

/// The player's switches for sound, music and vibration, and the platform's privacy and user-agreement pages. The
/// native ad shows while it is up.
class SettingsPopup : public PopupBase {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Its openers pass no data: the switches show the stored states as it opens.
    void OnShow() override;

private:
    void PrivacyButton_OnClick();
    void UserAgreeButton_OnClick();
    void CloseButton_OnClick();

    engine::Ref<SwitchableButton> soundButton;
    engine::Ref<SwitchableButton> musicButton;
    engine::Ref<SwitchableButton> vibrationButton;
    engine::Ref<engine::Button> privacyButton;
    engine::Ref<engine::Button> userAgreeButton;
    engine::Ref<engine::Button> closeButton;

    DESIGNER_FIELDS_WITH(PopupBase, soundButton, musicButton, vibrationButton, privacyButton, userAgreeButton,
                         closeButton)
};
