#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// Renders a recipe to mono samples. The same recipe always gives the same samples: noise comes from a fixed seed.
class Synthesizer {
public:
    /// The loudest a rendered sample may be; a louder mix is turned down as a whole, never clipped.
    static constexpr float kCeiling = 0.95f;

    explicit Synthesizer(int sampleRate) : sampleRate(sampleRate) {}

    std::vector<float> Render(const SoundRecipe& recipe) const;

private:
    void AddLayer(const SoundLayer& layer, float gain, std::vector<float>& mix, bool fold) const;
    void AddScore(const Score& score, float gain, std::vector<float>& mix, bool fold) const;
    void AddNote(const SoundLayer& layer, float semitones, float start, float gain, std::vector<float>& mix, bool fold,
                 std::uint32_t seed) const;

    int sampleRate;
};

}  // namespace engine
