/*
 * Drives the audio source of one sound: Initialize copies the settings and starts it, and
 * SetVolume jumps or fades.
 */
#include "core/audio/SoundWrapper.h"

#include "core/debug/Debug.h"
#include "engine/tween/Tweens.h"

void SoundWrapper::OnCreate() {
    source = Get<engine::AudioSource>();
    if (!source) Debug::LogError("The sound template has no audio source", this);
}

void SoundWrapper::Initialize(const SoundInfo& sound) {
    type = sound.GetSoundType();
    category = sound.Category();
    initialVolume = sound.Volume();
    // The type is set before this check, so a wrapper without a source still reports it; IsPlaying
    // stays false and the next sweep clears it.
    if (!source) return;
    source->clip = sound.Clip();
    source->volume = sound.Volume();
    source->loop = sound.IsLoop();
    source->Play();
}

void SoundWrapper::SetVolume(float value, bool immediately) {
    // A fade left running would overwrite the new value on its next step.
    engine::Tweens::Kill(GetObject());
    if (!source) return;
    if (immediately) {
        source->volume = value;
        return;
    }
    engine::Ref<engine::AudioSource> target = source;
    engine::Tweens::To<float>(
        GetObject(), [target] { return target ? target->volume : 0.0f; },
        [target](float volume) {
            if (target) target->volume = volume;
        },
        value, kFadeDuration)
        .SetTarget(GetObject());
}
