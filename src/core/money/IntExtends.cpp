/*
 * Turns amounts and durations into short texts through two shared roundings, one to a tenth and
 * one to a whole number.
 */
#include "core/money/IntExtends.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/Math.h"

namespace {

constexpr float kSecondsInMinute = 60;

struct Magnitude {
    float size;
    const char* suffix;
};
// Ordered from the largest down, because ToFormatNumber takes the first size that fits.
constexpr std::array kMagnitudes{Magnitude{1e9f, "B"}, Magnitude{1e6f, "M"}, Magnitude{1e3f, "K"}};

/// At most one decimal digit, without a trailing ".0".
std::string OneDecimal(float value) {
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    // A small negative such as -0.04 prints as "-0.0" and loses its ending above, which leaves
    // "-0".
    return text == "-0" ? "0" : text;
}

/// Adding 0 turns a rounded -0 into 0.
std::string Whole(float value) { return fmt::format("{:.0f}", engine::Round(value) + 0.0f); }

}  // namespace

namespace IntExtends {

std::string ToFormatNumber(float value) {
    for (const Magnitude& magnitude : kMagnitudes) {
        // The size is picked before rounding, so 999999 gives "1000K" and not "1M".
        if (value >= magnitude.size) return OneDecimal(value / magnitude.size) + magnitude.suffix;
    }
    // Negative amounts reach no size: -1500 stays "-1500".
    return Whole(value);
}

std::string SecondsToMinutes(float seconds, bool toInt, bool addMinString) {
    const float minutes = seconds / kSecondsInMinute;
    // 150 seconds give "2.5", or "2" as a whole number, as the half goes to the even side.
    return (toInt ? Whole(minutes) : OneDecimal(minutes)) + (addMinString ? " min" : "");
}

std::string SecondsToMinutes(int seconds, bool toInt, bool addMinString) {
    return SecondsToMinutes(static_cast<float>(seconds), toInt, addMinString);
}

}  // namespace IntExtends
