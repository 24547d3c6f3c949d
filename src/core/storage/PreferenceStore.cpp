/*
 * Forwards ints, floats and strings to the engine's Preferences service, and builds bools and
 * dates on top of them. The service is looked up on each call, so nothing is cached here and it
 * has to be available before the first use.
 */
#include "core/storage/PreferenceStore.h"

#include "core/storage/DateText.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace {

engine::Preferences& Store() { return engine::Service<engine::Preferences>(); }

}  // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PreferenceStore::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PreferenceStore::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PreferenceStore::SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
bool PreferenceStore::HasKey(std::string_view key) { return Store().HasKey(key); }
void PreferenceStore::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PreferenceStore::DeleteAll() { Store().DeleteAll(); }
void PreferenceStore::Save() { Store().Flush(); }

bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) {
    // Only 1 counts as true, so a stored 2 reads as false; PrefsBool, by contrast, takes anything
    // above 0.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void PreferenceStore::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

engine::DateTime PreferenceStore::GetDateTime(std::string_view key, engine::DateTime defaultValue) {
    // The default goes through text as well, so an absent key takes the same path as a stored date
    // and the default loses its fraction of a second.
    const std::string text = GetString(key, DateText::Format(defaultValue));
    if (const auto parsed = DateText::Parse(text)) return *parsed;
    // Reached when the text under the key is not a date; the stored text is left as it is.
    engine::Log::Error("PreferenceStore Key: " + std::string(key) + " can't convert to DateTime");
    return DateText::kZeroDate;
}

void PreferenceStore::SetDateTime(std::string_view key, engine::DateTime value) {
    SetString(key, DateText::Format(value));
}
