#pragma once

#include "core/audio/SoundType.h"
#include "core/effects/HapticType.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"

class VibrationService;

/// A click sound and a tap on the hand for the button beside it; the player's switches are kept by the services.
class ButtonSoundBehaviour : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Button_OnClick();

    bool useSound = true;
    SoundType clickSound = SoundType::button;
    bool useTaptics = true;
    HapticType tapticType = HapticType::Selection;

    engine::Ref<engine::Button> button;
    engine::Ref<VibrationService> vibration;

    DESIGNER_FIELDS(useSound, clickSound, useTaptics, tapticType)
};
