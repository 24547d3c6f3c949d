/*
 * Caches a stored bool and writes it back on change. Setting the value already cached writes
 * nothing, so a default stays out of the store until it changes.
 */
#include "core/storage/PrefsBool.h"

#include "core/storage/PreferenceStore.h"

namespace Core::Storage::Prefs {

PrefsBool::PrefsBool(std::string key, bool defaultValue) : _name(std::move(key)), _value(Read(defaultValue)) {}

void PrefsBool::SetValue(bool value) {
    if (value == _value) return;
    _value = value;
    Save();
}

bool PrefsBool::Read(bool defaultValue) const { return PreferenceStore::GetInt(_name, defaultValue ? 1 : 0) > 0; }

void PrefsBool::Save() const { PreferenceStore::SetInt(_name, _value ? 1 : 0); }

}  // namespace Core::Storage::Prefs
