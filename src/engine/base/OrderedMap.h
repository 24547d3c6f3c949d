/*
 * Keeps the pairs in one vector and finds them by comparing keys with ==, so a key type needs
 * neither a hash nor an ordering. Look-ups share the scan in Find and differ in what a miss does:
 * null, false, a throw or a new entry.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps insertion order. Look-ups are linear, and inserting moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // Duplicate keys in the list all stay: {{a, 1}, {a, 2}} has size 2, and look-ups reach only
    // the 1.
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    /// Null when the key is missing.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }

    // A miss appends a default value, so even a read can grow the map. Growing may reallocate the
    // vector, which ends earlier references, pointers and iterators.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    // The key is a copy because erase_if shifts entries while it compares; a reference to a key
    // inside the map could change halfway.
    bool erase(Key key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // Order counts: the same pairs inserted in another order are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace engine
