/*
 * Loads a string preference into a cache on construction, and writes it back to PreferenceStore
 * only when SetValue brings a different text or Save is called directly.
 */
#include "core/storage/PrefsString.h"

#include "core/storage/PreferenceStore.h"

namespace Core::Storage::Prefs {

PrefsString::PrefsString(std::string key, const std::string& defaultValue)
    : _name(std::move(key)), _value(Read(defaultValue)) {}

void PrefsString::SetValue(std::string value) {
    if (value == _value) return;
    _value = std::move(value);
    Save();
}

std::string PrefsString::Read(const std::string& defaultValue) const {
    return PreferenceStore::GetString(_name, defaultValue);
}

void PrefsString::Save() { PreferenceStore::SetString(_name, _value); }

}  // namespace Core::Storage::Prefs
