#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace engine {

/// Plays one clip at its object's position. It keeps time by the real frame clock, so it ends on time when it is muted
/// or there is no device. Disabling it stops it.
class AudioSource : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the clip's start. A disabled source, or one without a clip, logs an error and stays silent.
    void Play();
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPlaying() const { return playing && !paused; }
    /// Seconds into the clip.
    float PlayTime() const { return time; }

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    /// 0 sounds the same everywhere; 1 pans and fades with the distance from the listener.
    float spatialBlend = 0;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

private:
    friend class AudioMixer;

    void Start();

    float time = 0;
    bool playing = false;
    bool paused = false;
    /// Play was called since the mixer last looked.
    bool restart = false;
    /// The mixer has it on its list.
    bool listed = false;

    DESIGNER_FIELDS(clip, volume, pitch, spatialBlend, loop, mute, playOnEnable)
};

/// Where the player hears from; the one enabled last counts.
class AudioListener : public Behaviour {
public:
    void OnEnable() override;
};

/// Scales every sound, 0 to 1.
float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace engine
