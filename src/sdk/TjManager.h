/*
 * Declares static calls for custom events and level progress that return nothing, so a caller
 * cannot learn whether an event was taken.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qv {

/// The platform's statistics: fire and forget.
class TjManager {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static void TJCustomEvent(std::string_view id);
    static void TJCustomEvent(std::string_view id, std::string_view label);
    // A vector of pairs keeps the caller's order and allows a repeated key.
    static void TJCustomEvent(std::string_view id, const Pairs& values);
    static void StartLevel(std::string_view level);
    static void FinishLevel(std::string_view level, std::string_view extra);
    static void FailLevel(std::string_view level, std::string_view extra);
};

}  // namespace Qv
