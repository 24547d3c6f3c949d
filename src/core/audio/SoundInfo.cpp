/*
 * Checks the ranges of one designer entry and fails its node otherwise.
 */
#include "core/audio/SoundInfo.h"

void SoundInfo::Validate(const engine::Node& source) const {
    // Written as a negated range so that NaN is rejected too.
    if (!(volume >= 0 && volume <= 1)) source.Fail("volume must lie between 0 and 1");
    if (maxSoundsCount < 1) source.Fail("maxSoundsCount must be at least 1");
}
