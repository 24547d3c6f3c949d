/*
 * Caches a stored float and writes it back on change. The comparison is exact, and since NaN
 * equals nothing, setting NaN writes every time.
 */
#include "core/storage/PrefsFloat.h"

#include "core/storage/PreferenceStore.h"

namespace Core::Storage::Prefs {

PrefsFloat::PrefsFloat(std::string key, float defaultValue) : _name(std::move(key)), _value(Read(defaultValue)) {}

void PrefsFloat::SetValue(float value) {
    if (value == _value) return;
    _value = value;
    Save();
}

float PrefsFloat::Read(float defaultValue) const { return PreferenceStore::GetFloat(_name, defaultValue); }

void PrefsFloat::Save() const { PreferenceStore::SetFloat(_name, _value); }

}  // namespace Core::Storage::Prefs
