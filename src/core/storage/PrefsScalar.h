#pragma once

#include <string>

#include "core/storage/PreferenceStore.h"

namespace Core::Storage::Prefs {

namespace detail {

/// How each kind of value lies in the store. Bools are ints 1 and 0, and anything above 0 reads as true.
template <class T>
struct ScalarCoding;

template <>
struct ScalarCoding<bool> {
    static bool Read(const std::string& key, bool fallback) {
        return PreferenceStore::GetInt(key, fallback ? 1 : 0) > 0;
    }
    static void Write(const std::string& key, bool value) { PreferenceStore::SetInt(key, value ? 1 : 0); }
};

template <>
struct ScalarCoding<int> {
    static int Read(const std::string& key, int fallback) { return PreferenceStore::GetInt(key, fallback); }
    static void Write(const std::string& key, int value) { PreferenceStore::SetInt(key, value); }
};

template <>
struct ScalarCoding<float> {
    static float Read(const std::string& key, float fallback) { return PreferenceStore::GetFloat(key, fallback); }
    static void Write(const std::string& key, float value) { PreferenceStore::SetFloat(key, value); }
};

}  // namespace detail

/// One value under one key. Read once, then written whenever it changes, by any amount.
template <class T>
class PrefsScalar {
public:
    PrefsScalar(std::string key, T defaultValue) : _name(std::move(key)), _value(Read(defaultValue)) {}

    T Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        _value = value;
        Save();
    }
    /// Straight from the store; the cached value stays.
    T Read(T defaultValue) const { return detail::ScalarCoding<T>::Read(_name, defaultValue); }
    void Save() const { detail::ScalarCoding<T>::Write(_name, _value); }

private:
    std::string _name;
    T _value;
};

using PrefsBool = PrefsScalar<bool>;
using PrefsInt = PrefsScalar<int>;
using PrefsFloat = PrefsScalar<float>;

}  // namespace Core::Storage::Prefs
