/*
 * Turns a sound recipe into 16-bit samples: the recipe and its length are taken up front, and
 * rendering is left to the first call of Samples.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesizer.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    SoundRecipe recipe;
    ReadFields(recipe, Node::Load(file));
    return FromRecipe(std::move(recipe));
}

std::shared_ptr<AudioClip> AudioClip::FromRecipe(SoundRecipe recipe) {
    auto clip = std::make_shared<AudioClip>();
    // Read before the next line moves the recipe away.
    clip->length = recipe.Duration();
    clip->recipe = std::make_shared<const SoundRecipe>(std::move(recipe));
    return clip;
}

AudioClip::~AudioClip() = default;

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (!samples) {
        constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
        // Rendered before samples is filled, so a render that throws leaves the clip unrendered
        // and the next call tries again.
        std::vector<float> rendered = recipe ? Synthesizer(kSampleRate).Render(*recipe) : std::vector<float>();
        samples.emplace();
        samples->reserve(rendered.size());
        // A sample of 0.5 becomes 16383.5 and rounds to 16384.
        for (float sample : rendered) samples->push_back(static_cast<std::int16_t>(std::lround(sample * kFullScale)));
    }
    return *samples;
}

}  // namespace engine
