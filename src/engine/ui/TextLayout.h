#pragma once

#include <optional>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class Font;

/// How a text is set in its box.
struct TextStyle {
    const Font* font = nullptr;
    float size = 30;
    /// Breaks lines at spaces, and between Chinese characters, to keep within the box's width.
    bool wrap = true;
    /// Takes the largest whole size between the two at which the text fits the box; the smallest when none does.
    bool bestFit = false;
    float minSize = 15;
    float maxSize = 30;
    /// 0 is left and bottom, 1 right and top.
    Vec2 align{0.5f};
    /// Times the font's own line height.
    float lineSpacing = 1;
    /// The width of an inline sprite, in font sizes.
    float spriteWidth = 1.2f;

    bool operator==(const TextStyle&) const = default;
};

/// One character or inline sprite, placed in the box.
struct PlacedGlyph {
    char32_t code = 0;
    const Font* font = nullptr;
    /// The start of its baseline, from the box's lower left corner.
    Vec2 origin{0};
    float advance = 0;
    std::optional<Color> color;
    int sprite = -1;
};

struct TextLines {
    std::vector<PlacedGlyph> glyphs;
    /// The size it was set at, after any best fit.
    float size = 0;
    /// The width of the widest line and the height of all of them.
    Vec2 extent{0};
    int lineCount = 0;
    bool fits = true;
};

/// Breaks and places a text in a box of the given size. The same text, style and box always give the same lines.
TextLines SetLines(const std::vector<RichChar>& text, const TextStyle& style, Vec2 box);

}  // namespace engine
