#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be named in data and at run time. Values must be integer literals.
///     NAMED_ENUM(Weather, Sun, Rain, Snow = 10);
#define NAMED_ENUM(Type, ...)                                                                  \
    enum class Type { __VA_ARGS__ };                                                           \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; } \
    static_assert(true)

/// NAMED_ENUM for use inside a class.
#define NESTED_ENUM(Type, ...)                                                                        \
    enum class Type { __VA_ARGS__ };                                                                  \
    [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; } \
    static_assert(true)

namespace engine {

struct EnumMember {
    std::string_view name;
    int value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

/// Empty for a number that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine
