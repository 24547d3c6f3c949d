/*
 * Decodes UTF-8 and reads the interface's tags in one pass from left to right. Both public
 * functions move an index forward through NextCode, which takes at least one byte a call, so
 * damaged text still comes to an end. The tag reader keeps a stack of open colours and stamps its
 * top on each character or sprite it adds. A '<' that starts no valid tag falls through to plain
 * decoding.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one character at `at` and moves past it.
char32_t NextCode(std::string_view text, std::size_t& at) {
    // The lead byte is consumed before it is checked. Its high bits give the number of bytes that
    // follow, and its low bits start the code: 0xC3 0xA9 gives 0x03 << 6 | 0x29 = 0xE9.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed, so the next call reads it as a lead
        // byte and a good character after a cut one survives.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

// Six digits leave alpha at 1, eight set it: "#FF8000" gives 1, about 0.502, 0 and 1.
std::optional<Color> ParseColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        unsigned value = 0;
        const char* begin = hex.data() + 1 + i * 2;
        // Both digits must be read; a pair such as "1G" stops after one and refuses the whole
        // colour.
        if (std::from_chars(begin, begin + 2, value, 16).ptr != begin + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) codes.push_back(NextCode(text, at));
    return codes;
}

std::vector<RichChar> ParseRichText(std::string_view text, bool tags) {
    std::vector<RichChar> chars;
    std::vector<Color> colors;
    for (std::size_t at = 0; at < text.size();) {
        if (tags && text[at] == '<') {
            const std::size_t end = text.find('>', at);
            // Without a '>' the tag is empty and matches no branch below, so `end + 1` is not
            // reached with npos.
            const std::string_view tag =
                end == std::string_view::npos ? std::string_view{} : text.substr(at + 1, end - at - 1);
            if (tag.starts_with("color=")) {
                if (const auto color = ParseColor(tag.substr(6))) {
                    colors.push_back(*color);
                    at = end + 1;
                    continue;
                }
            } else if (tag == "/color") {
                // A closing tag with no colour open is still swallowed.
                if (!colors.empty()) colors.pop_back();
                at = end + 1;
                continue;
            } else if (tag.starts_with("sprite=")) {
                int index = -1;
                const std::string_view number = tag.substr(7);
                const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), index);
                // The number must fill the tag, so "3x" is refused, and so is a negative index,
                // since -1 marks a character.
                if (error == std::errc{} && ptr == number.data() + number.size() && index >= 0) {
                    RichChar sprite;
                    sprite.sprite = index;
                    if (!colors.empty()) sprite.color = colors.back();
                    chars.push_back(sprite);
                    at = end + 1;
                    continue;
                }
            }
        }
        RichChar next;
        next.code = NextCode(text, at);
        if (!colors.empty()) next.color = colors.back();
        chars.push_back(next);
    }
    return chars;
}

}  // namespace engine
