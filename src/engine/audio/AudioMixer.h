#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Ref.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

/// Plays the sources that were started, through the sound device when one opened and silently otherwise; either way it
/// keeps their time by the real frame clock. Reached as Service<AudioMixer>(); it steps after each frame's final state.
class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    ~AudioMixer();

    /// Null goes on silently. What is playing carries on on the new device, from where it was.
    void UseDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* Device() const { return device.get(); }

    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Voice {
        Ref<AudioSource> source;
        /// Taken when the source starts, so that a clip changed while it plays cannot fail half way.
        std::shared_ptr<AudioClip> clip;
        AudioDevice::Voice handle = 0;
        /// Whether the device was asked for a voice since the last start; one that had none left stays silent.
        bool asked = false;
    };

    void Add(AudioSource& source) { voices.push_back({&source}); }
    void SetListener(AudioListener& value) { listener = &value; }
    void Step();
    /// False when the source has ended.
    static bool Advance(AudioSource& source, const AudioClip* clip, float delta);
    VoiceState StateOf(const AudioSource& source, const Vec3& listenerPosition) const;

    std::vector<Voice> voices;
    Ref<AudioListener> listener;
    std::unique_ptr<AudioDevice> device;
    float masterVolume = 1;
};

}  // namespace engine
