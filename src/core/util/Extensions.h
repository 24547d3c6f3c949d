#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace engine {
class Object;
}

/// Small operations on objects, texts, dates and lists that the whole game shares.
namespace Extensions {

void SetPosX(engine::Object& object, float x);
void SetPosY(engine::Object& object, float y);
void SetPosZ(engine::Object& object, float z);
void SetLocalPosX(engine::Object& object, float x);
void SetLocalPosY(engine::Object& object, float y);
void SetLocalPosZ(engine::Object& object, float z);
void SetLocalScaleX(engine::Object& object, float x);
void SetLocalScaleY(engine::Object& object, float y);
void SetLocalScaleZ(engine::Object& object, float z);
/// Local scale one, or zero.
void SetScaleVisible(engine::Object& object, bool visible);

/// The member whose name matches, ignoring case; the member of value 0 when none does.
template <engine::NamedEnum E>
E ConvertToEnum(std::string_view text) {
    const auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const engine::EnumMember& member : engine::EnumMembers<E>()) {
        if (same(member.name, text)) return static_cast<E>(member.value);
    }
    return static_cast<E>(0);
}

/// Same month and day, and the same year unless `ignoreYear`.
bool IsSameDay(engine::DateTime first, engine::DateTime second, bool ignoreYear);
/// Whether the calendar day of `after` is later than that of `target`.
bool IsAfterDay(engine::DateTime target, engine::DateTime after);
/// Whether the calendar day of `before` is earlier than that of `target`.
bool IsBeforeDay(engine::DateTime target, engine::DateTime before);

/// "mm:ss", or "hh:mm:ss" with `hasHour`; without it the hours are left out. Counted in whole seconds, so that
/// 59.6 seconds read "01:00" and never ":60".
std::string FloatToTimeFormat(float seconds, bool hasHour);

/// Each piece parsed; a piece that does not parse is an error line and 0. A text without the separator that does not
/// parse gives nothing.
std::vector<int> SplitToInt(std::string_view text, char separator);
std::vector<float> SplitToFloat(std::string_view text, char separator);
bool IsTrue(std::string_view text);
/// 0 and an error line when the text is no number.
int ConvertToInt(std::string_view text);
float ConvertToFloat(std::string_view text);
/// The text in a rich-text colour tag of the colour's six-digit hex.
std::string WithColor(std::string_view text, engine::Color color);

template <class T>
std::vector<T> DeepCopy(const std::vector<T>& list) {
    return list;
}
/// Throws std::out_of_range for an empty list.
template <class List>
auto& RandomItem(List& list) {
    return engine::Random::Pick(list);
}

}  // namespace Extensions
