#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The steps every shown text goes through. Texts from designers and the server are never handed to a formatting
/// library: placeholders are filled here, once, and a value is never read as a placeholder itself.
namespace TextPreparation {

/// The facade's escaped line breaks, backslash n and backslash N, become real ones.
std::string UnescapeLineBreaks(std::string_view text);
/// Numbers the {n} placeholders from {0}; at most ten, since each takes one digit. Sets `count` to how many.
std::string NumberPlaceholders(std::string_view text, int& count);
/// Fills {0}, {1}... with the arguments; {{ and }} stand for braces. None when a brace forms no placeholder or a
/// placeholder lies beyond the arguments.
std::optional<std::string> Format(std::string_view format, std::span<const std::string> arguments);
/// ASCII letters only, so that UTF-8 text is left whole.
std::string ToUpper(std::string text);

}  // namespace TextPreparation
