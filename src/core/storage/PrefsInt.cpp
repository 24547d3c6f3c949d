/*
 * Caches a stored int, read once at construction. SetValue compares with that copy, not the store,
 * and writes only when the two differ.
 */
#include "core/storage/PrefsInt.h"

#include "core/storage/PreferenceStore.h"

namespace Core::Storage::Prefs {

PrefsInt::PrefsInt(std::string key, int defaultValue) : _name(std::move(key)), _value(Read(defaultValue)) {}

void PrefsInt::SetValue(int value) {
    if (value == _value) return;
    _value = value;
    Save();
}

int PrefsInt::Read(int defaultValue) const { return PreferenceStore::GetInt(_name, defaultValue); }

void PrefsInt::Save() const { PreferenceStore::SetInt(_name, _value); }

}  // namespace Core::Storage::Prefs
