/*
 * Keeps a list of strings in memory and mirrors it to PreferenceStore as one joined text.
 * Construction joins the default items and splits whatever the store returns, so defaults and
 * saved lists take the same path. Changes edit the cached list and end in Changed, which writes
 * only under Autosave; otherwise the caller must call Save itself.
 */
#include "core/storage/PrefsStringList.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "core/storage/PreferenceStore.h"

namespace Core::Storage::Prefs {

namespace {

std::string Join(const std::vector<std::string>& items) {
    return fmt::format("{}", fmt::join(items, std::string_view(&PrefsStringList::SEPARATOR, 1)));
}

}  // namespace

PrefsStringList::PrefsStringList(std::string key, const std::vector<std::string>& defaultValue)
    : _name(std::move(key)), _value(Read(Join(defaultValue))) {}

std::vector<std::string> PrefsStringList::Read(const std::string& defaultText) const {
    const std::string text = PreferenceStore::GetString(_name, defaultText);
    std::vector<std::string> items;
    std::size_t start = 0;
    // With "a,b" the loop finds the comma at 1, pushes "a" and moves start to 2; the tail "b" is
    // pushed after the loop. "a," gives "a" and an empty item.
    for (std::size_t at = text.find(SEPARATOR); at != std::string::npos; at = text.find(SEPARATOR, start)) {
        items.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    items.push_back(text.substr(start));
    return items;
}

void PrefsStringList::Set(int index, std::string item) {
    // A negative index turns into a huge size_t, so at() throws for it as well, before Changed can
    // write.
    _value.at(static_cast<std::size_t>(index)) = std::move(item);
    Changed();
}

bool PrefsStringList::Contains(const std::string& item) const {
    return std::ranges::find(_value, item) != _value.end();
}

void PrefsStringList::Add(std::string item) {
    _value.push_back(std::move(item));
    Changed();
}

void PrefsStringList::AddRange(std::span<const std::string> items) {
    _value.insert(_value.end(), items.begin(), items.end());
    Changed();
}

bool PrefsStringList::Remove(const std::string& item) {
    const auto found = std::ranges::find(_value, item);
    if (found == _value.end()) return false;
    // Only the first match goes; a duplicate further on stays.
    _value.erase(found);
    Changed();
    return true;
}

void PrefsStringList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("The index is outside the list");
    _value.erase(_value.begin() + index);
    Changed();
}

int PrefsStringList::RemoveAll(const std::function<bool(const std::string&)>& predicate) {
    const auto removed = std::erase_if(_value, predicate);
    Changed();
    return static_cast<int>(removed);
}

void PrefsStringList::RemoveRange(int index, int count) {
    if (index < 0 || count < 0 || index + count > Count()) throw std::out_of_range("The range is outside the list");
    _value.erase(_value.begin() + index, _value.begin() + index + count);
    Changed();
}

void PrefsStringList::Save() const { PreferenceStore::SetString(_name, Join(_value)); }

void PrefsStringList::Changed() const {
    if (Autosave) Save();
}

}  // namespace Core::Storage::Prefs
