#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Time.h"

/// The two text forms of a date: the preference store's plain one, and the quoted one of a JSON text.
namespace DateText {

/// January 1 of the year 1, 00:00:00: what an unreadable date gives, and the smallest date there is.
inline constexpr engine::DateTime kZeroDate{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

/// "2025-06-02 12:00:00", to whole seconds.
std::string Format(engine::DateTime date);
/// Reads the plain form, with or without the time of day, and also the ISO form with a 'T', a fraction and a 'Z'.
std::optional<engine::DateTime> Parse(std::string_view text);

/// A UTC date as a JSON text, quotes included: "\"2025-06-02T12:00:00Z\"", with a fraction of a second when there is
/// one.
std::string ToJson(engine::DateTime utc);
/// Nothing for text that is not such a date.
std::optional<engine::DateTime> FromJson(std::string_view json);

}  // namespace DateText
