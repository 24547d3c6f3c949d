#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Time.h"

namespace playtest {

/// A UTC time written as 2030-01-01T12:00:00Z; null when it is not one, or names no real day.
std::optional<engine::DateTime> ParseStartTime(std::string_view text);

}  // namespace playtest
