#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace playtest {

/// Whether an object answers to a name as scripts write it: object names joined by '/', each matched by an ancestor
/// further down the hierarchy than the one before, gaps allowed, the last by the object itself. `*` is any name.
/// A name with an empty part matches nothing.
bool Matches(const engine::Object& object, std::string_view name);

/// The active objects of all scenes that answer to the name, the shallowest first and, at one depth, in the order
/// of the hierarchy. Stops after `limit`.
std::vector<engine::Object*> FindMatches(std::string_view name, std::size_t limit = SIZE_MAX);

}  // namespace playtest
