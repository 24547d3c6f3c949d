#pragma once

#include <string_view>

#include "engine/Engine.h"

class Bubble;

/// The speech bubble that every hired worker chatters in, over its head.
namespace StaffBubble {

inline constexpr std::string_view kAddress = "Bubble";
inline constexpr engine::Vec3 kOffset{0, 3.52f, 0};

/// Makes the worker's bubble into `bubble` the first time, and starts its chatter towards the game camera.
void Show(engine::Ref<Bubble>& bubble, engine::Object& worker);

}  // namespace StaffBubble
