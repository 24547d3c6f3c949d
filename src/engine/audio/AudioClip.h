#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct SoundRecipe;

/// A sound, synthesised from a recipe of assets/sounds when it is first heard.
class AudioClip {
public:
    static constexpr std::string_view kFolder = "sounds";
    /// Mono.
    static constexpr int kSampleRate = 44100;

    /// Throws a DataError for a faulty recipe.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> FromRecipe(SoundRecipe recipe);
    ~AudioClip();

    /// In seconds.
    float Length() const { return length; }
    /// Rendered on the first call, and kept.
    const std::vector<std::int16_t>& Samples() const;

private:
    std::shared_ptr<const SoundRecipe> recipe;
    mutable std::optional<std::vector<std::int16_t>> samples;
    float length = 0;
};

}  // namespace engine
