#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Core::Storage::Prefs {

/// A list of strings under one key, stored joined by SEPARATOR. An item that holds the separator comes back as two,
/// and an empty list as one empty item.
class PrefsStringList {
public:
    static constexpr char SEPARATOR = ',';

    PrefsStringList(std::string key, const std::vector<std::string>& defaultValue);

    /// Straight from the store, or the default text, split; the cached list stays.
    std::vector<std::string> Read(const std::string& defaultText) const;

    /// Out of range throws.
    const std::string& operator[](int index) const { return _value.at(static_cast<std::size_t>(index)); }
    void Set(int index, std::string item);
    int Count() const { return static_cast<int>(_value.size()); }
    bool Contains(const std::string& item) const;
    const std::vector<std::string>& Items() const { return _value; }

    // Each change is written at once when Autosave is set.
    void Add(std::string item);
    void AddRange(std::span<const std::string> items);
    /// Whether it was there.
    bool Remove(const std::string& item);
    void RemoveAt(int index);
    /// How many went.
    int RemoveAll(const std::function<bool(const std::string&)>& predicate);
    void RemoveRange(int index, int count);

    void Save() const;

    bool Autosave = false;

private:
    void Changed() const;

    std::string _name;
    std::vector<std::string> _value;
};

}  // namespace Core::Storage::Prefs
