/*
 * Reads a fixed-width UTC time in two passes: the text is first matched character by character
 * against a shape, then its numbers are cut out at fixed places and checked for range. The second
 * pass relies on the first, which has proved the length and the digits.
 */
#include "playtest/StartTime.h"

#include <charconv>

namespace playtest {

namespace {

// Each '0' stands for any digit; every other character must match exactly, including the capital T
// and Z.
constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
constexpr int kHoursInDay = 24;
constexpr int kMinutesInHour = 60;
/// A leap second is not a time the game's clock can start at.
constexpr int kSecondsInMinute = 60;

// Expects digits at that place, already checked by the caller: the result of the conversion is not
// looked at.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + count, value);
    return value;
}

}  // namespace

std::optional<engine::DateTime> ParseStartTime(std::string_view text) {
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const std::chrono::year_month_day day{std::chrono::year{Digits(text, 0, 4)},
                                          std::chrono::month{static_cast<unsigned>(Digits(text, 5, 2))},
                                          std::chrono::day{static_cast<unsigned>(Digits(text, 8, 2))}};
    const int hours = Digits(text, 11, 2);
    const int minutes = Digits(text, 14, 2);
    const int seconds = Digits(text, 17, 2);
    // The shape lets 2030-02-30 through; day.ok() refuses it. No lower bounds are needed for the
    // clock, as a minus sign cannot pass for a digit.
    if (!day.ok() || hours >= kHoursInDay || minutes >= kMinutesInHour || seconds >= kSecondsInMinute)
        return std::nullopt;
    return engine::DateTime{std::chrono::sys_days{day}} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
           std::chrono::seconds{seconds};
}

}  // namespace playtest
