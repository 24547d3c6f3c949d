#pragma once

#include "core/audio/SoundInfo.h"
#include "engine/audio/AudioSource.h"

/// One playing sound: the behaviour on each copy of the sound template, beside its audio source.
class SoundWrapper : public engine::Behaviour {
public:
    /// Seconds of a fade between volumes.
    static constexpr float kFadeDuration = 0.3f;

    void OnCreate() override;

    /// Takes the entry's clip, volume and loop flag, and starts playing.
    void Initialize(const SoundInfo& sound);
    /// Otherwise fades from the current volume; either way a fade under way ends where it stands.
    void SetVolume(float value, bool immediately);
    void RestoreDefaultVolume(bool immediately) { SetVolume(initialVolume, immediately); }

    SoundType Type() const { return type; }
    SoundCategory Category() const { return category; }
    bool IsPlaying() const { return source && source->IsPlaying(); }
    float Volume() const { return source ? source->volume : 0; }
    float InitialVolume() const { return initialVolume; }

private:
    engine::Ref<engine::AudioSource> source;
    float initialVolume = 1;
    SoundType type = SoundType::None;
    SoundCategory category = SoundCategory::None;
};
