#include "core/ui/ButtonSoundBehaviour.h"

#include "core/audio/SoundService.h"
#include "core/effects/VibrationService.h"
#include "core/services/ServiceLocator.h"

void ButtonSoundBehaviour::OnCreate() {
    button = Get<engine::Button>();
    vibration = ServiceLocator<VibrationService>::Get();
}

void ButtonSoundBehaviour::OnEnable() {
    if (button) button->OnClick.Add(this, &ButtonSoundBehaviour::Button_OnClick);
}

void ButtonSoundBehaviour::OnDisable() {
    if (button) button->OnClick.Remove(this, &ButtonSoundBehaviour::Button_OnClick);
}

void ButtonSoundBehaviour::Button_OnClick() {
    // Taken at the click: the sound service is made again with each hotel scene.
    if (useSound) {
        if (const auto sounds = ServiceLocator<SoundService>::Get()) sounds->Play(clickSound);
    }
    // buttons of the first scenes are made before the haptics service is
    if (!vibration) vibration = ServiceLocator<VibrationService>::Get();
    if (useTaptics && vibration) vibration->PlayVibration(tapticType, 0);
}
