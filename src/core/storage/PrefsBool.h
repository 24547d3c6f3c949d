#pragma once

#include <string>

namespace Core::Storage::Prefs {

/// A bool under one key, stored as int 1 or 0; anything above 0 reads as true. Read once, then written on change.
class PrefsBool {
public:
    PrefsBool(std::string key, bool defaultValue);

    bool Value() const { return _value; }
    void SetValue(bool value);
    /// Straight from the store; the cached value stays.
    bool Read(bool defaultValue) const;
    void Save() const;

private:
    std::string _name;
    bool _value;
};

}  // namespace Core::Storage::Prefs
