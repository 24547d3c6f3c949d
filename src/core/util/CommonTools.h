#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/debug/Debug.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"

/// Random texts, dates, curves and number texts.
namespace CommonTools {

/// Each character drawn evenly from `custom` followed by the chosen sets, from the game's one seeded generator so
/// that a run can be repeated. Empty when there is nothing to draw from.
std::string GetRandomString(int length, bool useDigits, bool useLower, bool useUpper, bool usePunctuation,
                            std::string_view custom = {});
std::string RandomNumbers(int length);
/// Lower- and upper-case letters.
std::string RandomString(int length);
/// True with a chance of `percent` in 100.
bool RandomProbability(float percent);

bool IsSameDay(engine::DateTime first, engine::DateTime second);
/// At least one whole day lies between them.
bool IsNewDay(engine::DateTime before, engine::DateTime after);
/// The calendar day of `after` is later.
bool IsAfterDate(engine::DateTime before, engine::DateTime after);
/// With fractions.
double InverseHours(engine::DateTime before, engine::DateTime after);
/// Whole seconds since 1970-01-01 08:00.
std::int64_t GetTimeStamp(engine::DateTime date);
/// The local time of 1970-01-01 00:00, plus `seconds`.
engine::DateTime GetDateTime(std::int64_t seconds);
/// As Extensions::FloatToTimeFormat.
std::string FloatToTimeFormat(float seconds, bool hasHour);

/// The constant acceleration that takes `startSpeed` to `endSpeed` over `distance`.
float GetAcceleratedSpeed(float startSpeed, float endSpeed, float distance);
/// The quadratic Bezier point; t is clamped to 0..1.
engine::Vec3 GetBezierPoint(engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float t);
/// The same without the clamp.
engine::Vec3 Bezier2(engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float t);
/// The points at t = i / count for i from 0 to count - 1.
std::vector<engine::Vec3> Bezier2Path(int count, engine::Vec3 start, engine::Vec3 control, engine::Vec3 end);

/// Up to 4 digits as they are; longer as the first digit and the Chinese name of the power of ten: 56789 is "5万".
std::string CnCurrencyUnit(std::uint64_t number);
/// Whether any character lies outside ASCII.
bool HasCNChars(std::string_view text);
/// Whether the bit at `position` is set; a negative position asks for bit 1.
bool GetBINPositionNValue(int value, int position);

/// With a value: stores it as 1 or 0, writes the store to disk and returns it. Without: whether the key holds 1,
/// where an absent key counts as 1.
bool BoolPrefs(std::string_view key, std::optional<bool> value = std::nullopt);

/// Calls `action` with each member, in declaration order.
template <engine::NamedEnum E, class Action>
void GetEnumType(Action action) {
    for (E value : engine::EnumValues<E>()) action(value);
}

/// An error line naming the type when the object is missing.
template <class T>
void ShowNullRefErrorLogs(const T* object, std::string_view message) {
    if (!object) Debug::LogError(std::string(engine::TypeName<T>()) + " " + std::string(message) + " is null");
}
template <class T>
void ShowNullRefErrorLogs(const engine::Ref<T>& object, std::string_view message) {
    ShowNullRefErrorLogs(object.Get(), message);
}

}  // namespace CommonTools
