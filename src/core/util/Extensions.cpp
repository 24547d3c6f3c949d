/*
 * Shared helpers that set one axis of an object's transform, compare calendar days and turn text
 * into numbers and back. The text readers all go through Parse, which yields either a whole valid
 * number or nothing, and each caller then decides what a failure means: an error line with 0, or
 * an empty list. Dates are cut down to their calendar day before they are compared, so the time of
 * day has no effect. Nothing here keeps state between calls, so order does not matter.
 */
#include "core/util/Extensions.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/debug/Debug.h"
#include "engine/scene/Object.h"

namespace {

constexpr std::string_view kIntError = "string can't convert to int";
constexpr std::string_view kFloatError = "string can't convert to float";
constexpr int kSecondsAnHour = 3600;
constexpr int kSecondsAMinute = 60;
constexpr float kChannelSteps = 255;

// Blanks inside the text stay. A text of blanks alone gives an empty view, which Parse then
// refuses.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads the whole text as one number, or gives nothing. " 12 " and "+12" give 12, while "12a", an
// empty text or a value too large for T give nothing, as does "3.5" when T is int.
template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus has to be dropped
    // first.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end means that characters were left over, so "12a" is refused instead
    // of being read as 12.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Failed pieces keep their place as 0, so that later values do not shift: "3,x,5" gives 3, 0, 5
// and one error line. A separator at the end leaves an empty last piece, so "1,2," gives 1, 2, 0
// and an error line.
template <class T>
std::vector<T> Split(std::string_view text, char separator, std::string_view error) {
    std::vector<T> values;
    if (text.find(separator) == std::string_view::npos) {
        if (const auto value = Parse<T>(text)) return {*value};
        Debug::LogError(error);
        return values;
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last piece `end` is npos. The count is then larger than what remains, and substr
        // cuts it to the end of the text.
        const auto value = Parse<T>(text.substr(start, end - start));
        if (!value) Debug::LogError(error);
        values.push_back(value.value_or(T{}));
        if (end == std::string_view::npos) return values;
        start = end + 1;
    }
}

// Floor rounds down before 1970 too, where plain truncation would land on the following day.
std::chrono::year_month_day Day(engine::DateTime date) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(date)};
}

// The vector comes in by value, so the caller's own copy is untouched. Axis 0 is x, 1 is y and 2
// is z.
engine::Vec3 WithComponent(engine::Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void SetPos(engine::Object& object, int axis, float value) {
    object.SetPosition(WithComponent(object.Position(), axis, value));
}
void SetLocalPos(engine::Object& object, int axis, float value) {
    object.SetLocalPosition(WithComponent(object.LocalPosition(), axis, value));
}
void SetLocalScale(engine::Object& object, int axis, float value) {
    object.SetLocalScale(WithComponent(object.LocalScale(), axis, value));
}

}  // namespace

void Extensions::SetPosX(engine::Object& object, float x) { SetPos(object, 0, x); }
void Extensions::SetPosY(engine::Object& object, float y) { SetPos(object, 1, y); }
void Extensions::SetPosZ(engine::Object& object, float z) { SetPos(object, 2, z); }
void Extensions::SetLocalPosX(engine::Object& object, float x) { SetLocalPos(object, 0, x); }
void Extensions::SetLocalPosY(engine::Object& object, float y) { SetLocalPos(object, 1, y); }
void Extensions::SetLocalPosZ(engine::Object& object, float z) { SetLocalPos(object, 2, z); }
void Extensions::SetLocalScaleX(engine::Object& object, float x) { SetLocalScale(object, 0, x); }
void Extensions::SetLocalScaleY(engine::Object& object, float y) { SetLocalScale(object, 1, y); }
void Extensions::SetLocalScaleZ(engine::Object& object, float z) { SetLocalScale(object, 2, z); }
// Showing sets scale one on all axes. A different scale from before hiding is not brought back.
void Extensions::SetScaleVisible(engine::Object& object, bool visible) { object.SetLocalScale(visible ? 1.0f : 0.0f); }

bool Extensions::IsSameDay(engine::DateTime first, engine::DateTime second, bool ignoreYear) {
    const auto a = Day(first), b = Day(second);
    return a.month() == b.month() && a.day() == b.day() && (ignoreYear || a.year() == b.year());
}

bool Extensions::IsAfterDay(engine::DateTime target, engine::DateTime after) { return Day(after) > Day(target); }

bool Extensions::IsBeforeDay(engine::DateTime target, engine::DateTime before) { return Day(before) < Day(target); }

// The rounding comes first and every field is cut from the same total. 3725 seconds give 3725 /
// 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5: "01:02:05", or "02:05" without the hour.
std::string Extensions::FloatToTimeFormat(float seconds, bool hasHour) {
    const int total = engine::RoundToInt(seconds);
    const int minutes = total % kSecondsAnHour / kSecondsAMinute;
    const int rest = total % kSecondsAMinute;
    if (hasHour) return fmt::format("{:02}:{:02}:{:02}", total / kSecondsAnHour, minutes, rest);
    return fmt::format("{:02}:{:02}", minutes, rest);
}

std::vector<int> Extensions::SplitToInt(std::string_view text, char separator) {
    return Split<int>(text, separator, kIntError);
}

std::vector<float> Extensions::SplitToFloat(std::string_view text, char separator) {
    return Split<float>(text, separator, kFloatError);
}

// Blanks are not trimmed here, unlike in the number readers: "TRUE" counts, " true" and "1" do
// not.
bool Extensions::IsTrue(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true";
}

int Extensions::ConvertToInt(std::string_view text) {
    if (const auto value = Parse<int>(text)) return *value;
    Debug::LogError(kIntError);
    return 0;
}

float Extensions::ConvertToFloat(std::string_view text) {
    if (const auto value = Parse<float>(text)) return *value;
    Debug::LogError(kFloatError);
    return 0;
}

std::string Extensions::WithColor(std::string_view text, engine::Color color) {
    // The clamp keeps each channel within two hex digits: 0.2 becomes 51, written 33, and anything
    // above 1 becomes FF. Alpha is not written.
    const auto channel = [](float value) { return engine::RoundToInt(engine::Clamp01(value) * kChannelSteps); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", channel(color.r), channel(color.g), channel(color.b),
                       text);
}
