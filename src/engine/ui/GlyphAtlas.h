#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ui/Box.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class Font;

/// The glyphs drawn so far, rasterised once at the pixel size they are shown at, plain or as an outline, on one
/// texture so that a screen of text takes one draw. When the texture is full it starts over, and glyphs still in use
/// come back at their next draw. Reached as Service<GlyphAtlas>().
class GlyphAtlas {
public:
    struct Glyph {
        Box uv;
        /// In pixels: the bitmap's size, and its lower left corner from the pen on the baseline.
        Vec2 size{0};
        Vec2 offset{0};
    };

    GlyphAtlas();

    /// `outline` is the stroke's width in pixels, 0 for the glyph itself. Null for a glyph with no pixels.
    const Glyph* Find(const Font& font, char32_t code, int pixelSize, int outline);
    const UiTexture& Texture() const { return *texture; }
    /// How often it has started over.
    int Resets() const { return resets; }

private:
    struct Key {
        const Font* font;
        char32_t code;
        int pixelSize;
        int outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::optional<Glyph> Rasterise(const Font& font, char32_t code, int pixelSize, int outline);
    /// Finds room, starting over once when there is none. False when the bitmap is larger than the texture.
    bool Reserve(int width, int height, int& x, int& y);

    std::unordered_map<Key, std::optional<Glyph>, KeyHash> glyphs;
    std::shared_ptr<UiTexture> texture;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    int resets = 0;
};

}  // namespace engine
