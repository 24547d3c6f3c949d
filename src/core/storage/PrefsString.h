#pragma once

#include <string>

namespace Core::Storage::Prefs {

/// A string under one key. Read once, then written when it changes.
class PrefsString {
public:
    PrefsString(std::string key, const std::string& defaultValue);
    virtual ~PrefsString() = default;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    /// Straight from the store; the cached value stays.
    std::string Read(const std::string& defaultValue) const;
    virtual void Save();

protected:
    std::string _name;
    std::string _value;
};

}  // namespace Core::Storage::Prefs
