#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Node.h"
#include "engine/base/Enum.h"

namespace engine {

/// A trigger is a flag that the transition it lets through clears again.
NAMED_ENUM(AnimatorParameterType, Bool, Int, Float, Trigger);

/// The hash by which game code may name a parameter, worked out once: `static const int kSpeed =
/// AnimatorHash("Speed")`.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return static_cast<int>(hash);
}

/// A parameter of an animator controller. Written as its type, or as `{type: Int, value: 2}` to start at a value.
struct AnimatorParameter {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    /// The starting value; a flag starts set when it is not 0.
    float value = 0;
    std::string name;
    int hash = 0;
    Node source;

    static AnimatorParameter FromData(const Node& node);
};

}  // namespace engine
