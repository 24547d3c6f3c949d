/*
 * Turns raw text into shown text by single passes that build or edit a copy. NumberPlaceholders
 * makes "{n}/{n}" into "{0}/{1}" with a count of 2, and Format with "3" and "5" then gives "3/5".
 */
#include "core/ui/TextPreparation.h"

#include <cctype>

namespace TextPreparation {

namespace {

std::string ReplaceEscape(std::string_view text, char letter) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before another letter, is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == letter) {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

constexpr int kMaxPlaceholders = 10;

}  // namespace

std::string UnescapeLineBreaks(std::string_view text) { return ReplaceEscape(ReplaceEscape(text, 'n'), 'N'); }

std::string NumberPlaceholders(std::string_view text, int& count) {
    count = 0;
    std::string result(text);
    // Starts at 1 because each step looks back one character for the brace.
    for (std::size_t i = 1; i < result.size(); ++i) {
        if (result[i] != 'n' || result[i - 1] != '{') continue;
        // Only the first digit fits in the letter's place; the texts keep to ten.
        result[i] = static_cast<char>('0' + count % kMaxPlaceholders);
        ++count;
    }
    return result;
}

std::optional<std::string> Format(std::string_view format, std::span<const std::string> arguments) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            // A closing brace that ends a placeholder is skipped further down, so one met here
            // must be half of a pair.
            if (i + 1 >= format.size() || format[i + 1] != '}') return std::nullopt;
            result += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            result += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        std::size_t index = 0;
        // Reads at most nine digits, which keeps the index from overflowing; a tenth digit then
        // fails the check for the closing brace.
        while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end])) && end - i <= 9)
            index = index * 10 + static_cast<std::size_t>(format[end++] - '0');
        if (end == i + 1 || end >= format.size() || format[end] != '}' || index >= arguments.size())
            return std::nullopt;
        result += arguments[index];
        // Moves to the closing brace, and the loop's own step goes past it.
        i = end;
    }
    return result;
}

std::string ToUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace TextPreparation
