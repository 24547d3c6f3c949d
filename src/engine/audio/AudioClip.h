#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

/// A sound, synthesised from a recipe of assets/sounds when it is first heard.
class AudioClip {
public:
    static constexpr std::string_view kFolder = "sounds";
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return length; }

private:
    float length = 0;
};

}  // namespace engine
