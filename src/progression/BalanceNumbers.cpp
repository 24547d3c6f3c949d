/*
 * Parses numbers with from_chars, which ignores the locale. Both readers trim spaces, drop one
 * leading plus and demand that the parse uses up the rest, and Fail quotes the text as it was
 * given.
 */
#include "progression/BalanceNumbers.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// from_chars takes no plus sign.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus and is refused; without the test it would read as
    // -5.
    return text.starts_with('+') && text.size() > 1 && text[1] != '-' ? text.substr(1) : text;
}

[[noreturn]] void Fail(std::string_view text, std::string_view what) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not " + std::string(what));
}

}  // namespace

namespace BalanceNumbers {

int Whole(std::string_view text) {
    const std::string_view digits = WithoutPlus(Trimmed(text));
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // For "12.5" the parse stops at the point, short of the end, so the text is refused instead of
    // becoming 12.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) Fail(text, "a whole number");
    return value;
}

float Decimal(std::string_view text) {
    const std::string_view digits = WithoutPlus(Trimmed(text));
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts "inf" and "nan", so finiteness is tested separately.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value)) {
        Fail(text, "a decimal number");
    }
    return value;
}

}  // namespace BalanceNumbers
