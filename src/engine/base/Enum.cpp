/*
 * Rebuilds an enumeration's names and values from the text of its member list, following the
 * language's own numbering. The list is cut at commas, and each item is trimmed and split at its
 * equals sign.
 */
#include "engine/base/Enum.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The number must fill the whole text: "0x10" stops at the x and is refused, as is an expression
// or the name of another member.
int ParseValue(std::string_view text, std::string_view declaration) {
    int value = 0;
    const char* begin = text.begin();
    const char* end = text.end();
    const auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc{} || at != end) {
        throw std::invalid_argument(
            fmt::format("The enumeration \"{}\" has a value that is no integer: {}", declaration, text));
    }
    return value;
}

}  // namespace

// "Sun, Rain, Snow = 10, Hail" gives 0, 1, 10 and 11. The names are views into `declaration`, so
// its characters must outlive the result.
std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    int next = 0;
    std::string_view rest = declaration;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        std::string_view item = Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (item.empty()) continue;  // a trailing comma
        const auto equals = item.find('=');
        if (equals != std::string_view::npos) {
            next = ParseValue(Trim(item.substr(equals + 1)), declaration);
            item = Trim(item.substr(0, equals));
        }
        members.push_back({item, next});
        ++next;
    }
    return members;
}

}  // namespace engine
