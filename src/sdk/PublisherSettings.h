#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Enum.h"

namespace sdk {

/// What the two publisher SDKs would get from a store and a server, read from assets/publisher.json with an optional
/// file merged over it. Each layer is checked key by key: a key that is missing or faulty keeps what the layer below
/// gave, and a fault is logged with the file and the key.
struct PublisherSettings {
    NESTED_ENUM(VideoResult, success, failed, notReady);
    using Texts = std::map<std::string, std::string, std::less<>>;

    struct Video {
        VideoResult result = VideoResult::success;
        float seconds = 3;
        bool playAgain = false;
    };

    /// Seven lower-case letters; never written to the log or the call record.
    std::string appKey = "qbnvrwo";
    std::string channel = "desktop";
    Texts values{{"PackageMode", "0"}};
    Texts switches;
    /// None makes the configuration fetch fail.
    std::optional<Texts> serverConfig = Texts{{"jg", "120"}};
    bool supportsExit = false;
    bool moreGames = false;
    Video video;
    /// Interstitials, banner, native ad and mini video have no fill unless this is set.
    bool placeholders = false;
    /// The remote game configuration, as a JSON object's text.
    std::string gameSettings = "{}";
    /// The remote localised messages, by key.
    Texts messages;

    static constexpr std::string_view kShippedFile = "publisher.json";
    /// The game's own English texts, laid under the shipped settings so that a remote message replaces its text.
    static constexpr std::string_view kTextsFile = "texts/en.json";

    /// The texts, the shipped file from the asset folders, then `overrideFile` when it is given.
    static PublisherSettings Load(const std::filesystem::path& overrideFile = {});
    /// Lays one file's text over these settings.
    void Merge(std::string_view text, std::string_view fileName);
};

}  // namespace sdk
