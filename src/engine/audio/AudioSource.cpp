/*
 * Records what a source should do in flags that AudioMixer picks up at its next step.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioSource::OnEnable() {
    if (playOnEnable) Start();
}

void AudioSource::Play() {
    if (!IsRunning()) {
        Log::Error(fmt::format("{}: a disabled sound cannot play", Name()));
        return;
    }
    Start();
}

void AudioSource::Start() {
    if (!clip) {
        Log::Error(fmt::format("{}: the sound has no clip to play", Name()));
        return;
    }
    try {
        // Fetched early so that a clip that fails is logged here, before any state has changed.
        clip.Shared();
    } catch (...) {
        Log::Exception(Name());
        return;
    }
    playing = true;
    paused = false;
    restart = true;
    time = 0;
    // A source still on the list is not added twice; restart makes the mixer begin its existing
    // voice again.
    if (!listed) {
        listed = true;
        Service<AudioMixer>().Add(*this);
    }
}

void AudioSource::Stop() {
    // The listed flag stays set until the mixer drops the voice.
    playing = false;
    paused = false;
    time = 0;
}

void AudioListener::OnEnable() { Service<AudioMixer>().SetListener(*this); }

float MasterVolume() { return Service<AudioMixer>().MasterVolume(); }

void SetMasterVolume(float volume) { Service<AudioMixer>().SetMasterVolume(volume); }

}  // namespace engine
