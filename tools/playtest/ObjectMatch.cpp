/*
 * Tests objects against slash-separated name patterns and searches the scenes for those that fit.
 * Both entry points split the pattern and reject empty parts before comparing the chain from the
 * object upwards. The search walks active objects level by level, while the single-object test
 * ignores whether the object is active.
 */
#include "playtest/ObjectMatch.h"

#include <cstdint>

#include "engine/scene/Scenes.h"

namespace playtest {

namespace {

constexpr char kSeparator = '/';
constexpr std::string_view kAnyName = "*";

// Returns at least one part, so `parts.back()` is valid even for an empty name. "a//b" gives "a",
// "" and "b". The parts are views into `name`, which must outlive them.
std::vector<std::string_view> SplitName(std::string_view name) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find(kSeparator, start);
        parts.push_back(name.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsValid(const std::vector<std::string_view>& parts) {
    for (std::string_view part : parts) {
        if (part.empty()) return false;
    }
    return true;
}

bool NameFits(const engine::Object& object, std::string_view part) { return part == kAnyName || object.Name() == part; }

/// Taking the nearest fitting ancestor for each part is enough: a later choice can only leave fewer ancestors above.
bool ChainFits(const engine::Object& object, const std::vector<std::string_view>& parts) {
    if (!NameFits(object, parts.back())) return false;
    // Counts the parts still to be found above the object. For "A/B" on a B under X under A it
    // starts at 1, X leaves it there and A brings it to 0.
    std::size_t wanted = parts.size() - 1;
    for (const engine::Object* above = object.Parent(); above && wanted > 0; above = above->Parent()) {
        if (NameFits(*above, parts[wanted - 1])) --wanted;
    }
    return wanted == 0;
}

}  // namespace

bool Matches(const engine::Object& object, std::string_view name) {
    const std::vector<std::string_view> parts = SplitName(name);
    return IsValid(parts) && ChainFits(object, parts);
}

std::vector<engine::Object*> FindMatches(std::string_view name, std::size_t limit) {
    std::vector<engine::Object*> found;
    const std::vector<std::string_view> parts = SplitName(name);
    // The limit is compared only after a match is added, so a limit of 0 would otherwise never
    // stop the search.
    if (!IsValid(parts) || limit == 0) return found;
    // Breadth first, so that the shallowest match comes first.
    std::vector<engine::Object*> level;
    for (engine::Object* top : engine::Scenes::TopObjects()) {
        if (top->IsActive()) level.push_back(top);
    }
    while (!level.empty()) {
        std::vector<engine::Object*> next;
        for (engine::Object* object : level) {
            if (ChainFits(*object, parts)) {
                found.push_back(object);
                if (found.size() == limit) return found;
            }
            for (engine::Object* child : object->Children()) {
                // Skipping an inactive child leaves out everything beneath it too.
                if (child->IsActive()) next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return found;
}

}  // namespace playtest
