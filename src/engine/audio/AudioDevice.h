#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class AudioClip;

/// What a voice should sound like this frame. Positions are in the game's left-handed space.
struct VoiceState {
    Vec3 position{0};
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// An OpenAL device and its context: the only code that talks to OpenAL. A voice is one clip playing on it.
class AudioDevice {
public:
    using Voice = unsigned;

    /// Null when the system has no device.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// A device that plays into memory, for tests: Render mixes what a listener would hear. Null when unsupported.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// From `offset` seconds into the clip. 0 when the device has no voice left; the sound is then silent, but its
    /// source keeps time.
    Voice Start(const std::shared_ptr<AudioClip>& clip, float offset);
    void Update(Voice voice, const VoiceState& state);
    void Stop(Voice voice);
    void SetListener(const Vec3& position, const Vec3& forward, const Vec3& up, float gain);

    /// Loopback only: the next `frames` frames of the mix, as interleaved stereo.
    std::vector<float> Render(int frames);

private:
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned handle = 0;
    };

    AudioDevice(void* device, bool loopback);
    /// Several devices may be open, one of them on its way out: each call makes its own context current.
    void Use() const;
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);

    // OpenAL's own handles, kept out of this header
    void* device;
    void* context = nullptr;
    bool loopback;
    std::map<const AudioClip*, Buffer> buffers;
    /// The last state sent, so that paused voices are told only once.
    std::map<Voice, bool> paused;
};

}  // namespace engine
