/*
 * Holds the settings of one sound, filled from designer data; SoundService reads them to decide
 * whether it may start, and SoundWrapper to set up its audio source.
 */
#pragma once

#include "core/audio/SoundType.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"

/// How one sound plays: designer data.
class SoundInfo {
public:
    static constexpr int kDefaultMaxSoundsCount = 3;

    SoundType GetSoundType() const { return key; }
    SoundCategory Category() const { return category; }
    const engine::Asset<engine::AudioClip>& Clip() const { return clip; }
    float Volume() const { return volume; }
    bool IsLoop() const { return isLoop; }
    bool AllowMultiple() const { return allowMultiple; }
    /// The most wrappers of the type tracked at once; counts only while AllowMultiple.
    int MaxSoundsCount() const { return maxSoundsCount; }

    void Validate(const engine::Node& source) const;

private:
    SoundType key = SoundType::None;
    SoundCategory category = SoundCategory::Sound;
    engine::Asset<engine::AudioClip> clip;
    // Also the ceiling when SoundService fades a category to a new level.
    float volume = 1;
    bool isLoop = false;
    // When false, a further play of the type is refused while one is still tracked, whatever
    // maxSoundsCount says.
    bool allowMultiple = true;
    int maxSoundsCount = kDefaultMaxSoundsCount;

    DESIGNER_FIELDS(key, category, clip, volume, isLoop, allowMultiple, maxSoundsCount)
};
