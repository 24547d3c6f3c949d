/*
 * Finds a sound's settings by type with a linear search.
 */
#include "core/audio/SoundData.h"

#include <algorithm>

const SoundInfo* SoundData::GetAudio(SoundType type) const {
    const auto found = std::ranges::find(infos, type, &SoundInfo::GetSoundType);
    return found == infos.end() ? nullptr : &*found;
}
