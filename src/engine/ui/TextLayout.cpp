/*
 * Breaks text into lines and places each character in a box, measured from its lower left corner
 * with y up. SetLines builds a Setter for one font size; it looks up fonts and advances once, then
 * Place breaks the lines, measures them and sets the glyphs. With best fit, SetLines repeats this
 * for trial sizes in a binary search and lays the text out once more at the winner.
 */
#include "engine/ui/TextLayout.h"

#include "engine/Engine.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

/// A box this much too small still takes the text, so that measured sizes fed back into a box fit it.
constexpr float kSlack = 1e-3f;

bool IsWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x2FA1F);
}

// A range of the text, `end` excluded. Its width leaves out trailing spaces, though they stay in
// the range.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

// Keeps references to the text and the style, so it must not outlive them. The style needs a font,
// since Height and Place dereference it; SetLines sees to that.
class Setter {
public:
    Setter(const std::vector<RichChar>& text, const TextStyle& style, float size)
        : text(text), style(style), size(size) {
        FontLibrary& library = Service<FontLibrary>();
        for (const RichChar& c : text) {
            const Font* font = style.font;
            float advance = style.spriteWidth * size;
            if (c.sprite < 0) {
                font = library.For(style.font, c.code);
                advance = c.code == '\n' ? 0 : font->Advance(c.code) * size;
            }
            fonts.push_back(font);
            advances.push_back(advance);
        }
    }

    // Fills lines greedily. With advances of 10 and a limit of 35, "ab cd" reaches 30 after the
    // space and would reach 40 at 'c', so it breaks at index 3 into two lines of width 20. Empty
    // text, or text ending in a newline, still yields a last, empty line.
    std::vector<Line> Break(float maxWidth) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        std::size_t breakAt = 0;  // where the line may end; none while it is not past `begin`
        float width = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (IsCode(at, '\n')) {
                lines.push_back({begin, at, Width(begin, at)});
                begin = at + 1;
                width = 0;
                continue;
            }
            const bool wide = text[at].sprite < 0 && IsWide(text[at].code);
            if (wide) breakAt = at;
            // `at > begin` leaves at least one character on a line however narrow the box, which
            // keeps the loop from making empty lines. Spaces may hang over the edge.
            if (style.wrap && at > begin && !IsCode(at, ' ') && width + advances[at] > maxWidth + kSlack) {
                // A word with no break point behind it is cut at the current character.
                const std::size_t end = breakAt > begin ? breakAt : at;
                lines.push_back({begin, end, Width(begin, end)});
                begin = end;
                while (begin < at && IsCode(begin, ' ')) ++begin;
                width = 0;
                // The characters between the break and `at` move to the new line, so their width
                // is counted anew.
                for (std::size_t i = begin; i < at; ++i) width += advances[i];
            }
            width += advances[at];
            // A wide character can be parted from its neighbours on both sides: the check above
            // sets the break before it, this one after it.
            if (wide || IsCode(at, ' ')) breakAt = at + 1;
        }
        lines.push_back({begin, text.size(), Width(begin, text.size())});
        return lines;
    }

    bool IsCode(std::size_t at, char32_t code) const { return text[at].sprite < 0 && text[at].code == code; }

    /// Trailing spaces take no room.
    float Width(std::size_t begin, std::size_t end) const {
        while (end > begin && IsCode(end - 1, ' ')) --end;
        float width = 0;
        for (std::size_t at = begin; at < end; ++at) width += advances[at];
        return width;
    }

    // The first line takes ascent to descent, each further one a line height. At size 30 with 0.8,
    // -0.2 and 1.2, two lines take 30 * (1 + 1.2) = 66.
    float Height(int lines) const {
        const Font& font = *style.font;
        return size * ((font.Ascent() - font.Descent()) +
                       font.LineHeight() * style.lineSpacing * static_cast<float>(lines - 1));
    }

    TextLines Place(Vec2 box) const {
        const std::vector<Line> lines = Break(box.x);
        TextLines result;
        result.size = size;
        result.lineCount = static_cast<int>(lines.size());
        for (const Line& line : lines) result.extent.x = std::max(result.extent.x, line.width);
        result.extent.y = Height(result.lineCount);
        result.fits = result.extent.x <= box.x + kSlack && result.extent.y <= box.y + kSlack;

        const Font& font = *style.font;
        // The spare height is split by the alignment: a box of 100 with text of 66, centred, puts
        // the top at 100 - 34 * 0.5 = 83. Text too tall for the box sticks out by the same split.
        const float top = box.y - (box.y - result.extent.y) * (1 - style.align.y);
        float baseline = top - font.Ascent() * size;
        for (const Line& line : lines) {
            float x = (box.x - line.width) * style.align.x;
            for (std::size_t at = line.begin; at < line.end; ++at) {
                const RichChar& c = text[at];
                if (c.sprite < 0 && c.code == '\n') continue;
                result.glyphs.push_back({c.code, fonts[at], {x, baseline}, advances[at], c.color, c.sprite});
                x += advances[at];
            }
            baseline -= font.LineHeight() * style.lineSpacing * size;
        }
        return result;
    }

private:
    const std::vector<RichChar>& text;
    const TextStyle& style;
    float size;
    std::vector<const Font*> fonts;
    std::vector<float> advances;
};

}  // namespace

// Without a font the result has no lines and still counts as fitting.
TextLines SetLines(const std::vector<RichChar>& text, const TextStyle& style, Vec2 box) {
    if (!style.font) return {};
    if (!style.bestFit) return Setter(text, style, style.size).Place(box);
    int low = std::max(1, RoundToInt(style.minSize));
    // A maximum below the minimum is raised to it, leaving one size to try.
    int high = std::max(low, RoundToInt(style.maxSize));
    const int smallest = low;
    int best = smallest;
    // taller and wider grow with the size, so the sizes that fit come before those that do not
    while (low <= high) {
        // Sizes 15 to 30 try 22 first, then 26 if it fits or 18 if not, and need at most five
        // trials.
        const int middle = (low + high) / 2;
        if (Setter(text, style, static_cast<float>(middle)).Place(box).fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return Setter(text, style, static_cast<float>(best)).Place(box);
}

}  // namespace engine
