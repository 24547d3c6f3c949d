/*
 * Builds the publisher settings in layers: the built-in defaults, the texts file, the shipped
 * file, then an optional override, with later layers winning. Merge parses one file and hands each
 * top-level key to a Layer reader, which writes the field when the type fits and logs a fault
 * otherwise. The game settings stay JSON text: each layer is merged into that text after its
 * values were checked against LumKitGameConfig::KindOf, the same table that
 * LumKitGameConfig::FromJson reads by.
 */
#include "sdk/PublisherSettings.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/Asset.h"
#include "engine/base/Log.h"
#include "sdk/LumKitGameConfig.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

// The fault text in ReadAppKey spells this length out as a word, so the two change together.
constexpr std::size_t kAppKeyLength = 7;

/// Reads one layer into the settings; every fault names the file and the key and leaves the field as it was.
class Layer {
public:
    Layer(std::string_view fileName, std::string& appKey) : appKey(appKey), fileName(fileName) {}

    void Fault(std::string_view key, std::string_view problem) const {
        engine::Log::Error(fmt::format("{}: '{}' {}", fileName, key, problem));
    }

    void Read(const Json& json, std::string_view key, bool& field) const {
        if (json.is_boolean())
            field = json.get<bool>();
        else
            Fault(key, "should be true or false");
    }

    void Read(const Json& json, std::string_view key, float& field) const {
        // Compared as a double before it is narrowed to float. 0 and 2.5 pass; -1 is refused just
        // as a text is.
        if (json.is_number() && json.get<double>() >= 0)
            field = json.get<float>();
        else
            Fault(key, "should be a number of seconds, 0 or more");
    }

    void Read(const Json& json, std::string_view key, std::string& field) const {
        if (json.is_string())
            field = json.get<std::string>();
        else
            Fault(key, "should be a text");
    }

    /// Merged entry by entry, so that a file can change one value and keep the rest.
    void Read(const Json& json, std::string_view key, PublisherSettings::Texts& field) const {
        if (!json.is_object()) return Fault(key, "should be an object of texts");
        // A faulty entry is skipped alone: a number under "title" in "messages" is logged as
        // 'messages.title', and its neighbours are still merged. Entries that this layer does not
        // name stay.
        for (const auto& [name, value] : json.items()) {
            if (value.is_string())
                field[name] = value.get<std::string>();
            else
                Fault(fmt::format("{}.{}", key, name), "should be a text");
        }
    }

    void ReadAppKey(const Json& json) const {
        // The type test has to come first: get_ref throws for a value that is not a string, and &&
        // stops before reaching it.
        const bool valid =
            json.is_string() && json.get_ref<const std::string&>().size() == kAppKeyLength &&
            std::ranges::all_of(json.get_ref<const std::string&>(), [](char c) { return c >= 'a' && c <= 'z'; });
        // The key itself is never quoted: a log may leave the machine with a bug report.
        if (valid)
            appKey = json.get<std::string>();
        else
            Fault("appKey", "should be seven lower-case letters");
    }

    void ReadVideo(const Json& json, PublisherSettings::Video& video) const {
        if (!json.is_object()) return Fault("video", "should be an object");
        for (const auto& [name, value] : json.items()) {
            // The prefix makes a fault name the full path, such as 'video.seconds'. Each key is
            // judged by itself, so one faulty value does not stop the others from being applied.
            const std::string key = "video." + name;
            if (name == "seconds")
                Read(value, key, video.seconds);
            else if (name == "playAgain")
                Read(value, key, video.playAgain);
            else if (name == "result")
                ReadResult(value, key, video.result);
            else
                Fault(key, "is not a known key");
        }
    }

    void ReadResult(const Json& json, std::string_view key, PublisherSettings::VideoResult& result) const {
        // get_ref is reached only for a string. Every other type becomes none here and so shares
        // the fault message with an unknown name.
        const auto parsed = json.is_string()
                                ? engine::ParseEnum<PublisherSettings::VideoResult>(json.get_ref<const std::string&>())
                                : std::nullopt;
        if (parsed)
            result = *parsed;
        else
            Fault(key, "should be \"success\", \"failed\" or \"notReady\"");
    }

    void ReadServerConfig(const Json& json, std::optional<PublisherSettings::Texts>& config) const {
        // An explicit null removes the whole configuration, including what lower layers gave,
        // whereas leaving the key out keeps it.
        if (json.is_null()) return config.reset();
        // After a null in a lower layer the entries start from an empty map; the built-in ones do
        // not come back.
        if (!config) config.emplace();
        Read(json, "serverConfig", *config);
    }

    void ReadGameSettings(const Json& json, std::string& text) const {
        if (!json.is_object()) return Fault("game_settings", "should be an object");
        // Merged key by key over what the layer below gave.
        Json merged = Json::parse(text, nullptr, false);
        // Text that does not parse to an object counts as empty, so the merge below has an object
        // to write into.
        if (!merged.is_object()) merged = Json::object();
        for (const auto& [name, value] : json.items()) {
            // The merge is one level deep: a value that is itself an object replaces the earlier
            // one whole. A value of the wrong type leaves the earlier one in place.
            if (FitsGameSetting(name, value))
                merged[name] = value;
            else
                Fault("game_settings." + name, "has the wrong type");
        }
        text = merged.dump();
    }

    // Tells whether FromJson could store the value in its field. A key that is no field passes
    // with any type: it stays in the merged text, and FromJson skips it.
    static bool FitsGameSetting(const std::string& name, const Json& value) {
        using Kind = LumKitGameConfig::Kind;
        const auto kind = LumKitGameConfig::KindOf(name);
        if (!kind) return true;
        switch (*kind) {
            case Kind::Int:
                // The parser holds whole numbers from 0 up as unsigned, and these are compared
                // unsigned. Read as a signed 64-bit number, 18446744073709551615 would turn into
                // -1 and pass the range test. 3000000000 fails here, being above the int maximum
                // of 2147483647.
                if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
                return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                       value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            case Kind::Float:
                // Whole numbers fit too, since FromJson converts any number for a float field.
                return value.is_number();
            case Kind::Text:
                return value.is_string();
        }
        return false;
    }

private:
    // Being a reference, it lets the const ReadAppKey write the caller's string. Both this string
    // and the characters behind fileName must outlive the Layer, which Merge keeps as a local.
    std::string& appKey;
    std::string_view fileName;
};

}  // namespace

void PublisherSettings::Merge(std::string_view text, std::string_view fileName) {
    // Parsing without exceptions turns a syntax error into a discarded value. The file is then
    // left out whole, while a fault in a single key costs only that key.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(fmt::format("{}: not a JSON object; its settings are left out", fileName));
        return;
    }
    const Layer layer(fileName, appKey);
    for (const auto& [key, value] : json.items()) {
        if (key == "appKey")
            layer.ReadAppKey(value);
        else if (key == "channel")
            layer.Read(value, key, channel);
        else if (key == "values")
            layer.Read(value, key, values);
        else if (key == "switches")
            layer.Read(value, key, switches);
        else if (key == "serverConfig")
            layer.ReadServerConfig(value, serverConfig);
        else if (key == "supportsExit")
            layer.Read(value, key, supportsExit);
        else if (key == "moreGames")
            layer.Read(value, key, moreGames);
        else if (key == "video")
            layer.ReadVideo(value, video);
        else if (key == "placeholders")
            layer.Read(value, key, placeholders);
        else if (key == "game_settings")
            layer.ReadGameSettings(value, gameSettings);
        else if (key == "messages")
            layer.Read(value, key, messages);
        else
            layer.Fault(key, "is not a known key");
    }
}

PublisherSettings PublisherSettings::Load(const std::filesystem::path& overrideFile) {
    PublisherSettings settings;
    // The texts file may be absent without a log entry, unlike the shipped one below.
    if (const auto texts = engine::AssetFiles::ReadText(kTextsFile)) settings.Merge(*texts, kTextsFile);
    if (const auto shipped = engine::AssetFiles::ReadText(kShippedFile))
        settings.Merge(*shipped, kShippedFile);
    else
        engine::Log::Error(fmt::format("{} is missing; the built-in publisher settings stand", kShippedFile));

    // An empty path means that no override was asked for, which is no error; a path that cannot be
    // opened is logged, and the settings gathered so far are returned.
    if (overrideFile.empty()) return settings;
    // Binary mode hands the bytes to the parser unchanged, without line-end translation.
    std::ifstream file(overrideFile, std::ios::binary);
    if (!file) {
        engine::Log::Error(fmt::format("{}: cannot be read; its settings are left out", overrideFile.string()));
        return settings;
    }
    std::ostringstream text;
    text << file.rdbuf();
    settings.Merge(text.str(), overrideFile.string());
    return settings;
}

}  // namespace sdk
