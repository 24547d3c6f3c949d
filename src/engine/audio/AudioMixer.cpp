/*
 * Keeps the list of started sources and moves each one on once a frame. AudioSource only sets
 * flags such as playing, paused and restart; Step acts on them, advances the time, and then passes
 * the result to the device. The source's own time is the authority, so the list works the same
 * without a device, and a voice can be started again on another device from that time.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

/// The device's pitch is limited to this range, and the source's clock follows the same one.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;

// Zero and negative pitches give 0.05, and so does NaN, because its comparison is false. A pitch
// of 9 gives 4.
float ClampPitch(float pitch) { return pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch; }

}  // namespace

AudioMixer::AudioMixer() {
    device = AudioDevice::OpenDefault();
    if (!device) Log::Info("No sound device opened: the game goes on without sound");
    Application::Current().AddSystem(Phase::Presentation, [this] { Step(); });
}

AudioMixer::~AudioMixer() {
    // The sources are gone by now: services end after the scene.
    for (const Voice& voice : voices) {
        if (device) device->Stop(voice.handle);
    }
}

void AudioMixer::UseDevice(std::unique_ptr<AudioDevice> value) {
    for (Voice& voice : voices) {
        if (device) device->Stop(voice.handle);
        voice.handle = 0;
        // Makes the next Step ask the new device for a voice, starting at the source's current
        // time.
        voice.asked = false;
    }
    device = std::move(value);
}

void AudioMixer::SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }

void AudioMixer::Step() {
    const float delta = Time::RealDelta();
    const AudioListener* hearer = listener.Get();
    const bool hearing = hearer && hearer->IsRunning();
    const Vec3 listenerPosition = hearing ? hearer->Position() : Vec3{0};
    if (device) device->SetListener(listenerPosition, hearing ? hearer->Forward() : kForward, kUp, masterVolume);

    // The index moves on only when a voice is kept, since a removed one is replaced by the last,
    // which must be looked at too.
    for (std::size_t index = 0; index < voices.size();) {
        Voice& voice = voices[index];
        AudioSource* source = voice.source.Get();
        bool sounding = source && source->playing;
        if (sounding && source->restart) {
            // Started this frame: its time runs from the next one, when it has been heard for a frame.
            source->restart = false;
            if (device) device->Stop(voice.handle);
            // Resets the clip, handle and asked flag together. If taking the clip then fails, it
            // stays null, and Advance ends the source for having no length.
            voice = {voice.source};
            Log::Catching(source->Name(), [&] { voice.clip = source->clip.Shared(); });
        } else if (sounding && !source->paused) {
            sounding = Advance(*source, voice.clip.get(), delta);
        }
        if (!sounding) {
            if (device) device->Stop(voice.handle);
            // Lets a later Start put the source on the list again.
            if (source) source->listed = false;
            voice = voices.back();
            voices.pop_back();
            continue;
        }
        if (device) {
            // Asked only once per start, so a voice that was refused is not requested again every
            // frame.
            if (!voice.asked) {
                voice.asked = true;
                voice.handle = device->Start(voice.clip, source->time);
            }
            device->Update(voice.handle, StateOf(*source, listenerPosition));
        }
        ++index;
    }
}

bool AudioMixer::Advance(AudioSource& source, const AudioClip* clip, float delta) {
    const float length = clip ? clip->Length() : 0;
    source.time += delta * ClampPitch(source.pitch);
    if (source.time < length) return true;
    if (source.loop && length > 0) {
        // Keeps the overshoot, so loops do not drift: in a clip of 2 seconds, a time of 2.2
        // becomes 0.2. The test for a positive length also keeps fmod from dividing by zero.
        source.time = std::fmod(source.time, length);
        return true;
    }
    source.playing = false;
    source.time = 0;
    return false;
}

VoiceState AudioMixer::StateOf(const AudioSource& source, const Vec3& listenerPosition) const {
    VoiceState state;
    const Vec3 offset = source.Position() - listenerPosition;
    // Moves the sound towards the listener as the blend falls: at 0.5, a source 10 metres away is
    // heard from 5.
    state.position = listenerPosition + offset * Clamp01(source.spatialBlend);
    state.gain = source.mute ? 0 : Clamp01(source.volume);
    state.pitch = ClampPitch(source.pitch);
    state.loop = source.loop;
    state.paused = source.paused;
    return state;
}

}  // namespace engine
