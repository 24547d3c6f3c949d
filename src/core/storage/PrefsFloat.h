#pragma once

#include <string>

namespace Core::Storage::Prefs {

/// A float under one key. Read once, then written when it changes by any amount.
class PrefsFloat {
public:
    PrefsFloat(std::string key, float defaultValue);

    float Value() const { return _value; }
    void SetValue(float value);
    /// Straight from the store; the cached value stays.
    float Read(float defaultValue) const;
    void Save() const;

private:
    std::string _name;
    float _value;
};

}  // namespace Core::Storage::Prefs
