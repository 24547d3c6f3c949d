/*
 * Checks the shipped sound data by ear rather than by file. The test walks the SoundType values,
 * skipping None and types without an entry, and splits them by category. Music must loop and run
 * long, while effects are gathered with their measured loudness first, because the median they are
 * compared with needs the whole list.
 */
#include <algorithm>
#include <cmath>

#include "app/types/Types.h"
#include "core/audio/SoundData.h"
#include "engine/audio/AudioClip.h"
#include "support/Sandbox.h"

namespace {

/// The loudness of a clip as it is heard: the root mean square of its loudest 50 ms, in decibels below full scale.
float HeardLoudness(const engine::AudioClip& clip, float volume) {
    const std::vector<std::int16_t>& samples = clip.Samples();
    const std::size_t window = std::min<std::size_t>(engine::AudioClip::kSampleRate / 20, samples.size());
    double loudest = 0;
    // Windows start half a window apart, so a burst cut by the edge of one window falls well
    // inside its neighbour.
    for (std::size_t from = 0; from + window <= samples.size(); from += window / 2) {
        double sum = 0;
        for (std::size_t index = from; index < from + window; ++index) sum += double(samples[index]) * samples[index];
        loudest = std::max(loudest, sum / double(window));
    }
    // Volume scales the amplitude: an RMS of 3276.7 gives -20 dB at volume 1 and about -26 dB at
    // 0.5.
    return 20 * std::log10(float(std::sqrt(loudest)) / 32767 * volume);
}

}  // namespace

TEST(ShippedSounds, EffectsPlayEvenlyLoudAndTheMusicLastsAMinute) {
    Sandbox sandbox;
    AddAllTypes(sandbox.Types());
    const SoundData& sounds = *engine::Asset<SoundData>("SoundData");
    std::vector<std::pair<float, SoundType>> effects;
    for (SoundType type : engine::EnumValues<SoundType>()) {
        const SoundInfo* info = sounds.GetAudio(type);
        if (type == SoundType::None || !info) continue;
        SCOPED_TRACE(engine::EnumName(type));
        const engine::AudioClip& clip = *info->Clip();
        if (info->Category() == SoundCategory::Music) {
            EXPECT_GE(clip.Length(), 60) << "music long enough to bear repeating";
            EXPECT_TRUE(info->IsLoop());
        } else {
            effects.emplace_back(HeardLoudness(clip, info->Volume()), type);
        }
    }
    ASSERT_GE(effects.size(), 10u);
    std::sort(effects.begin(), effects.end());
    // Sorting put the pairs in order of loudness; with ten effects this takes index 5, the upper
    // of the two middle ones.
    const float median = effects[effects.size() / 2].first;
    for (const auto& [loudness, type] : effects) {
        EXPECT_NEAR(loudness, median, 6) << engine::EnumName(type) << " stands out from the other effects";
    }
}
