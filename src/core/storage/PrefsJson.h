#pragma once

#include <exception>
#include <string>

#include "core/storage/PreferenceStore.h"
#include "core/storage/PrefsString.h"
#include "engine/base/Log.h"

namespace Core::Storage::Prefs {

/// An object kept as its JSON text under one key. T is read and written by `ReadJson(text, T&)`, which throws on text
/// it cannot read, and `WriteJson(const T&)`, found beside T. Value is the live object, changed in place; nothing is
/// written before Save.
template <class T>
class PrefsJson : public PrefsString {
public:
    /// Where a text that cannot be read is kept, so that a bad save costs the game no more than a fresh start.
    static constexpr std::string_view kBrokenSuffix = ".broken";

    PrefsJson(std::string key, T defaultValue) : PrefsString(std::move(key), {}), obj(std::move(defaultValue)) {
        if (_value.empty()) return;
        T stored{};
        try {
            ReadJson(_value, stored);
        } catch (const std::exception& error) {
            PreferenceStore::SetString(_name + std::string(kBrokenSuffix), _value);
            engine::Log::Error("The record under \"" + _name +
                               "\" could not be read, so a new one begins; its text is kept under \"" + _name +
                               std::string(kBrokenSuffix) + "\": " + error.what());
            wasBroken = true;
            return;
        }
        obj = std::move(stored);
    }

    T& Value() { return obj; }
    const T& Value() const { return obj; }
    /// The stored text could not be read and the default took its place: the player is to be told.
    bool WasBroken() const { return wasBroken; }

    void Save() override {
        _value = WriteJson(obj);
        PreferenceStore::SetString(_name, _value);
    }

private:
    T obj;
    bool wasBroken = false;
};

}  // namespace Core::Storage::Prefs
