/*
 * Plays a generated one-second tone through AudioSource and checks both its clock and its sound.
 * SoundGame sets the mixer up with a device that renders into memory, or with none, so that timing
 * can be tested without hearing. The tests change a source or the master volume, run frames so
 * that the change takes effect, and then measure the loudness of both channels with Listen.
 */
#include <cstdlib>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/Sandbox.h"

using engine::AudioDevice;
using engine::AudioMixer;
using engine::AudioSource;
using engine::Service;

namespace {

/// A tone at full volume is about 0.5; the device may take a few samples to fade out.
constexpr float kSilence = 0.01f;

/// A second of plain tone, and a game whose mixer plays into memory, or nowhere.
class SoundGame : public Sandbox {
public:
    // The tone has a constant level and no release, so loudness does not depend on when it is
    // measured and the sound ends exactly with its length.
    explicit SoundGame(bool hearing)
        : Sandbox({{"sounds/Test/Tone.yaml",
                    "layers: [{pitch: 440, length: 1, envelope: {attack: 0, decay: 0, sustain: 1, release: 0}}]"}}) {
        // never a real device in a test, wherever it runs
        setenv("ALSOFT_DRIVERS", "null", 1);
        Service<AudioMixer>().UseDevice(hearing ? AudioDevice::OpenLoopback() : nullptr);
    }

    // The extra fields go straight after the clip, so they must begin with a comma: ", mute: true"
    // gives {clip: Test/Tone, mute: true}. The doubled braces are literal ones for fmt.
    AudioSource& Source(std::string_view fields = "") {
        return *Spawn(fmt::format("AudioSource: {{clip: Test/Tone{}}}", fields)).Get<AudioSource>();
    }
    /// The loudness of the left and the right channel over a tenth of a second, once the device has taken up the
    /// last changes: it fades them in.
    std::pair<float, float> Listen() {
        constexpr int kFrames = 4410;
        constexpr int kSettling = 2205;
        // This first stretch, half as long as the measured one, is thrown away because the last
        // change is still fading in.
        Service<AudioMixer>().Device()->Render(kSettling);
        const std::vector<float> mix = Service<AudioMixer>().Device()->Render(kFrames);
        double left = 0;
        double right = 0;
        // The samples alternate between left and right, so each step takes one pair.
        for (std::size_t index = 0; index + 1 < mix.size(); index += 2) {
            left += mix[index] * mix[index];
            right += mix[index + 1] * mix[index + 1];
        }
        // This is the root mean square of each channel. Every frame adds one sample to each sum,
        // so the divisor is the number of frames and not the size of the mix.
        return {static_cast<float>(std::sqrt(left / kFrames)), static_cast<float>(std::sqrt(right / kFrames))};
    }
};

}  // namespace

TEST(AudioSource, EndsOnTimeWhenMutedOrWithoutADevice) {
    for (const bool hearing : {false, true}) {
        SCOPED_TRACE(hearing ? "muted" : "no device");
        SoundGame game(hearing);
        AudioSource& source = game.Source(", mute: true");
        source.Play();
        game.Run(0.9f);
        EXPECT_TRUE(source.IsPlaying());
        // Play time moves on in steps of a frame, so it may be off by about one of them.
        EXPECT_NEAR(source.PlayTime(), 0.9f, Sandbox::kFrame * 1.5f);
        // Only the game with a device can be listened to; the other case checks the clock alone.
        if (hearing) EXPECT_LT(game.Listen().first, kSilence);
        // Together with the 0.9 seconds above this passes the tone's one second, with two frames
        // to spare.
        game.Run(0.1f + 2 * Sandbox::kFrame);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(AudioSource, KeepsRealTimeThroughPitchPauseLoopAndTimeScale) {
    SoundGame game(false);
    AudioSource& fast = game.Source(", pitch: 2");
    AudioSource& looping = game.Source(", loop: true");
    AudioSource& paused = game.Source();
    AudioSource& frozen = game.Source();
    for (AudioSource* source : {&fast, &looping, &paused, &frozen}) source->Play();
    paused.Pause();
    engine::Time::SetScale(0);
    game.Run(0.6f);
    // At pitch 2 the one-second tone takes 0.5 seconds, which is less than the 0.6 that have run.
    EXPECT_FALSE(fast.IsPlaying()) << "twice as fast, so done in half the time";
    EXPECT_TRUE(frozen.IsPlaying()) << "game time stands still, but sound keeps real time";
    EXPECT_EQ(paused.PlayTime(), 0);
    paused.Resume();
    game.Run(0.9f);
    EXPECT_TRUE(looping.IsPlaying());
    // It has played for 0.6 + 0.9 = 1.5 seconds, which is half a second into its second round.
    EXPECT_NEAR(looping.PlayTime(), 0.5f, Sandbox::kFrame * 1.5f);
    EXPECT_FALSE(frozen.IsPlaying());
    // It has played only since Resume, 0.9 of its one second.
    EXPECT_TRUE(paused.IsPlaying());
    // The scale is shared engine state, not part of a source, so it is put back.
    engine::Time::SetScale(1);
}

TEST(AudioSource, IsHeardWhilePlayingAndFallsSilentWhenStoppedOrDisabled) {
    SoundGame game(true);
    AudioSource& source = game.Source(", playOnEnable: true");
    // The source starts by itself when enabled; the frame lets the mixer take it up before
    // anything is measured.
    game.RunFrames();
    EXPECT_GT(game.Listen().first, 0.1f);

    source.volume = 0.5f;
    game.RunFrames();
    const float half = game.Listen().first;
    source.volume = 1;
    game.RunFrames();
    // Doubling the volume must double the measured loudness, within a tenth of the lower value.
    EXPECT_NEAR(game.Listen().first, half * 2, half * 0.1f);

    engine::SetMasterVolume(0);
    game.RunFrames();
    EXPECT_LT(game.Listen().first, kSilence);
    // Brought back to full so that the silence measured next can only come from disabling the
    // source.
    engine::SetMasterVolume(1);

    source.SetEnabled(false);
    game.RunFrames();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(game.Listen().first, kSilence);

    // Announced before Play, which logs the error and leaves the source stopped.
    ExpectError("a disabled sound cannot play");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PansWithTheListenerWhenSpatial) {
    SoundGame game(true);
    game.Spawn("AudioListener: {}");
    game.Spawn("at: [6, 0, 0]\nAudioSource: {clip: Test/Tone, spatialBlend: 1, playOnEnable: true}");
    // This source adds the same to both channels. If its position counted, it would raise the left
    // one and spoil the comparison below.
    game.Spawn("at: [-6, 0, 0]\nAudioSource: {clip: Test/Tone, spatialBlend: 0, playOnEnable: true, volume: 0.25}");
    game.RunFrames();
    const auto [left, right] = game.Listen();
    EXPECT_GT(right, left * 2) << "x is to the right; the flat source on the left sounds from the middle";
}
