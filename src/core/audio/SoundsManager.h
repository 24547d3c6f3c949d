/*
 * Declares a singleton player whose stored switch is read in Init, decides in OnStart whether
 * playback begins, and sets the source's mute flag through SetEnable.
 */
#pragma once

#include "core/services/MonoSingleton.h"
#include "engine/audio/AudioSource.h"

namespace tzk {

/// The older background-music player: one persistent source behind the "SoundsEnable" switch.
class SoundsManager : public MonoSingleton<SoundsManager> {
public:
    static constexpr std::string_view kPreference = "SoundsEnable";

    void Init() override;
    void OnStart() override;

    void SetEnable(bool enable);
    bool SoundsEnable() const { return soundsEnable; }
    bool IsInit() const { return isInit; }

private:
    engine::Ref<engine::AudioSource> audioSource;
    bool playOnStart = true;
    bool soundsEnable = true;
    // Set at the end of Init; OnStart checks it before playing.
    bool isInit = false;

    DESIGNER_FIELDS(audioSource, playOnStart)
};

}  // namespace tzk
