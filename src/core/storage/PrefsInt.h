#pragma once

#include <string>

namespace Core::Storage::Prefs {

/// An int under one key. Read once, then written on change.
class PrefsInt {
public:
    PrefsInt(std::string key, int defaultValue);

    int Value() const { return _value; }
    void SetValue(int value);
    /// Straight from the store; the cached value stays.
    int Read(int defaultValue) const;
    void Save() const;

private:
    std::string _name;
    int _value;
};

}  // namespace Core::Storage::Prefs
