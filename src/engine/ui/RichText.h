#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One character of a text, with what its tags made of it.
struct RichChar {
    char32_t code = 0;
    /// Set inside `<color=#RRGGBB>` or `<color=#RRGGBBAA>` ... `</color>`; tags nest.
    std::optional<Color> color;
    /// The index of an inline sprite, `<sprite=0>`, which stands in place of a character; -1 for a character.
    int sprite = -1;
};

/// Reads UTF-8 text with the interface's tags. A tag that is not understood, or not closed with '>', stays as text,
/// so a stray '<' shows as it was written; bytes that are not UTF-8 show as U+FFFD.
std::vector<RichChar> ParseRichText(std::string_view text, bool tags = true);

/// Decodes UTF-8.
std::u32string ToUtf32(std::string_view text);

}  // namespace engine
