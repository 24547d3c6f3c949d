#pragma once

#include <utility>

namespace DictionaryExtends {

/// The value under the key; an absent key is given `value` first. A stored value is never replaced. For std::map,
/// std::unordered_map and engine::OrderedMap.
template <class Map, class Key, class Value>
auto& GetOrCreate(Map& map, const Key& key, Value&& value) {
    if (!map.contains(key)) map[key] = std::forward<Value>(value);
    return map[key];
}

}  // namespace DictionaryExtends
