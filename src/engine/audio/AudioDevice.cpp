/*
 * Wraps one OpenAL device and context, and turns clips and per-frame voice states into OpenAL
 * buffers and sources. Start fetches or uploads the clip's buffer and creates a source on it,
 * Update sends that source its state, and Stop deletes it. Voice 0 stands for no voice, and Update
 * and Stop ignore it. The paused map doubles as the list of live sources, which the destructor
 * uses to clean up.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

/// Distances in metres: a sound is at full strength this close, and fades no further beyond kFarthest.
constexpr float kReferenceDistance = 8;
constexpr float kFarthest = 60;
constexpr int kStereo = 2;

ALCdevice* DeviceOf(void* handle) { return static_cast<ALCdevice*>(handle); }
ALCcontext* ContextOf(void* handle) { return static_cast<ALCcontext*>(handle); }

/// OpenAL's space is right-handed, with z towards the viewer.
ALfloat ToAl(float z) { return -z; }

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    auto opened = std::unique_ptr<AudioDevice>(new AudioDevice(device, false));
    // When no context was made, the device object is destroyed on return, which closes the handle.
    return opened->context ? std::move(opened) : nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    auto opened = std::unique_ptr<AudioDevice>(new AudioDevice(device, true));
    return opened->context ? std::move(opened) : nullptr;
}

AudioDevice::AudioDevice(void* device, bool loopback) : device(device), loopback(loopback) {
    // A zero-terminated list of name and value pairs. A loopback device has no hardware format to
    // fall back on, so it is fixed here as stereo floats, the layout in which Render sizes its
    // result.
    const ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         AudioClip::kSampleRate,
                                         0};
    context = alcCreateContext(DeviceOf(device), loopback ? loopbackAttributes : nullptr);
    if (!context) return;
    alcMakeContextCurrent(ContextOf(context));
    // Gain is 8 / distance between the two limits when the rolloff is left at its default of 1: a
    // sound 16 metres away plays at half strength, and from 60 metres on it stays at about 0.13.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

AudioDevice::~AudioDevice() {
    if (context) {
        alcMakeContextCurrent(ContextOf(context));
        // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
        // attached to a source.
        for (const auto& entry : paused) {
            const ALuint source = entry.first;
            alDeleteSources(1, &source);
        }
        for (const auto& entry : buffers) alDeleteBuffers(1, &entry.second.handle);
        // A context must not be current while it is destroyed, and the device can be closed only
        // after its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(ContextOf(context));
    }
    alcCloseDevice(DeviceOf(device));
}

void AudioDevice::Use() const {
    if (alcGetCurrentContext() != ContextOf(context)) alcMakeContextCurrent(ContextOf(context));
}

AudioDevice::Voice AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, float offset) {
    Use();
    const unsigned buffer = BufferOf(clip);
    if (!buffer) return 0;
    // Clears any older error, so that the check below speaks only for alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceDistance);
    alSourcef(source, AL_MAX_DISTANCE, kFarthest);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, offset);
    alSourcePlay(source);
    // Update compares against this entry, and the destructor finds the source through it.
    paused[source] = false;
    return source;
}

void AudioDevice::Update(Voice voice, const VoiceState& state) {
    if (!voice) return;
    Use();
    alSource3f(voice, AL_POSITION, state.position.x, state.position.y, ToAl(state.position.z));
    alSourcef(voice, AL_GAIN, state.gain);
    alSourcef(voice, AL_PITCH, state.pitch);
    alSourcei(voice, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
    bool& wasPaused = paused[voice];
    // Playing a paused source resumes it, but playing one that already sounds starts it over, so
    // calls are made only when the state changes.
    if (state.paused == wasPaused) return;
    wasPaused = state.paused;
    if (state.paused) {
        alSourcePause(voice);
    } else {
        alSourcePlay(voice);
    }
}

void AudioDevice::Stop(Voice voice) {
    if (!voice) return;
    Use();
    const ALuint source = voice;
    alSourceStop(source);
    alDeleteSources(1, &source);
    // OpenAL may hand the same number out again, so no entry may outlive its source.
    paused.erase(voice);
}

void AudioDevice::SetListener(const Vec3& position, const Vec3& forward, const Vec3& up, float gain) {
    Use();
    // OpenAL expects the forward vector followed by the up vector. A forward of (0, 0, 1) is sent
    // as (0, 0, -1).
    const ALfloat orientation[] = {forward.x, forward.y, ToAl(forward.z), up.x, up.y, ToAl(up.z)};
    alListener3f(AL_POSITION, position.x, position.y, ToAl(position.z));
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, gain);
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> mix(static_cast<std::size_t>(frames) * kStereo, 0.0f);
    // An ordinary device plays by itself and has nothing to hand over, so the caller gets silence
    // of the length asked for.
    if (!loopback || frames <= 0) return mix;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(DeviceOf(device), "alcRenderSamplesSOFT"));
    if (render) render(DeviceOf(device), mix.data(), frames);
    return mix;
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return 0;
    auto found = buffers.find(clip.get());
    // The address alone does not identify a clip, so the weak pointer must still lead to the same
    // one.
    if (found != buffers.end() && found->second.clip.lock() == clip) return found->second.handle;
    // A clip made at run time may have died, and another one taken its address.
    if (found != buffers.end()) {
        alDeleteBuffers(1, &found->second.handle);
        buffers.erase(found);
    }
    const std::vector<std::int16_t>& samples = clip->Samples();
    if (samples.empty()) return 0;
    alGetError();
    ALuint handle = 0;
    alGenBuffers(1, &handle);
    // OpenAL copies the samples, and the one error check below covers both the new buffer and this
    // upload.
    alBufferData(handle, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                 AudioClip::kSampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &handle);
        return 0;
    }
    buffers[clip.get()] = {clip, handle};
    return handle;
}

}  // namespace engine
