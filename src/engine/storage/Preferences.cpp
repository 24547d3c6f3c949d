/*
 * Serves preferences from a map in memory and remembers the names of changed keys until they are
 * flushed. The map is filled once, by the constructor, from PreferenceFile. Setters and deletions
 * touch only the map and the set of changed keys; Flush passes both to the file, where a changed
 * key missing from the map means a deletion. The destructor does not flush, so changes made after
 * the last Flush are lost.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/storage/PreferenceFile.h"

namespace engine {

Preferences::Preferences() {
    const std::filesystem::path& folder = Application::Current().Settings().dataFolder;
    // Without a data folder there is no file, and the store lives in memory only.
    if (folder.empty()) return;
    file = std::make_unique<PreferenceFile>(folder);
    values = file->TakeLoaded();
    wasDamaged = file->WasDamaged();
}

// Defined here because the header only declares PreferenceFile, and unique_ptr needs the full type
// to delete it.
Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    const auto* number = std::get_if<std::int64_t>(&found->second);
    // Floats and texts are not converted: a stored 2.0 reads as the fallback. Below, 3000000000
    // reads as 2147483647.
    if (!number) return fallback;
    // A file written by hand may hold more than the game's 32 bits.
    return static_cast<int>(
        std::clamp<std::int64_t>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    // Whole numbers beyond 24 bits may be rounded: 16777217 reads as 16777216.
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return static_cast<float>(*whole);
    const auto* number = std::get_if<double>(&found->second);
    if (!number) return fallback;
    const auto narrowed = static_cast<float>(*number);
    // A double too large for a float, such as 1e300, narrows to infinity and reads as the
    // fallback.
    return std::isfinite(narrowed) ? narrowed : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    // Recorded even when the new value equals the old one, so the next Flush writes it anyway.
    changed.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    // A missing key adds no change, so deleting it causes no write.
    if (found == values.end()) return;
    values.erase(found);
    changed.emplace(key);
}

void Preferences::DeleteAll() {
    // The names are noted before the map is cleared; keys deleted earlier are still in the set.
    for (const auto& entry : values) changed.insert(entry.first);
    values.clear();
}

bool Preferences::Flush() {
    if (changed.empty()) return true;
    if (!file) {
        // With no file to write to, the names would otherwise only pile up.
        changed.clear();
        return true;
    }
    if (const auto problem = file->Write(values, changed)) {
        // A failing disk would fail every auto-save: one error line, then quieter ones until it recovers.
        const std::string text =
            fmt::format("The preferences could not be saved, and will be tried again: {}", *problem);
        if (lastFlushFailed) {
            Log::Info(text);
        } else {
            Log::Error(text);
        }
        lastFlushFailed = true;
        return false;
    }
    if (lastFlushFailed) Log::Info("The preferences are saved again");
    lastFlushFailed = false;
    // Reached only after a successful write; on failure the set stays and the next Flush tries the
    // same keys with their latest values.
    changed.clear();
    return true;
}

}  // namespace engine
