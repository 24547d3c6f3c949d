#pragma once

#include <vector>

#include "core/audio/SoundInfo.h"
#include "engine/assets/Template.h"

/// The sounds of the game and the template every playing sound is made from: a designer data asset.
class SoundData {
public:
    /// The first entry for the type, or null.
    const SoundInfo* GetAudio(SoundType type) const;
    const engine::Template& Wrapper() const { return wrapper; }

private:
    std::vector<SoundInfo> infos;
    engine::Template wrapper;

    DESIGNER_FIELDS(infos, wrapper)
};
