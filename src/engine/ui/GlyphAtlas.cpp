/*
 * Draws glyphs on demand into one texture and remembers where each lies. Find looks up the font,
 * character, size and outline; on a miss Rasterise renders the glyph with FreeType and Reserve
 * finds it a place. The atlas fills in rows, called shelves, and when no room is left it is wiped
 * and filled again. A wipe makes earlier glyph places invalid, so pointers from Find must not be
 * kept across one.
 */
#include "engine/ui/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/Engine.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

constexpr int kAtlasSize = 2048;
/// Empty pixels around each glyph, so that neighbours do not bleed into each other when filtered.
constexpr int kPadding = 1;
/// Glyphs larger than this are not drawn: no text of the interface needs them, and the bitmap would be huge.
constexpr int kLargestPixelSize = 512;

}  // namespace

// Fonts are told apart by address, so a font must outlive its entries here.
std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.font);
    hash = hash * 31 + key.code;
    hash = hash * 31 + static_cast<std::size_t>(key.pixelSize);
    return hash * 31 + static_cast<std::size_t>(key.outline);
}

GlyphAtlas::GlyphAtlas() : texture(std::make_shared<UiTexture>()) {
    texture->width = kAtlasSize;
    texture->height = kAtlasSize;
    texture->mipmaps = false;
    // Four bytes per pixel, about 16 MB in all, starting fully transparent.
    texture->pixels.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Font& font, char32_t code, int pixelSize, int outline) {
    const Key key{&font, code, pixelSize, outline};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second ? &*found->second : nullptr;
    const int before = resets;
    std::optional<Glyph> glyph = Rasterise(font, code, pixelSize, outline);
    // A wipe during rasterising leaves the old entries pointing at erased pixels. They are dropped
    // before the new glyph is stored, since that one was drawn after the wipe.
    if (resets != before) glyphs.clear();
    // Failures and empty glyphs are stored too, so that they are not rendered again at each call.
    const auto& stored = glyphs.emplace(key, glyph).first->second;
    return stored ? &*stored : nullptr;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    // Even an empty atlas could not hold this, so it must not cost a wipe.
    if (width + 2 * kPadding > kAtlasSize || height + 2 * kPadding > kAtlasSize) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Starts a new shelf above which the tallest glyph of the last one ends. A glyph of 20 by
        // 30 takes 22 by 32: the first lies at (1, 1), and the next one on the shelf at x = 23.
        if (shelfX + width + 2 * kPadding > kAtlasSize) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        if (shelfY + height + 2 * kPadding <= kAtlasSize) {
            x = shelfX + kPadding;
            y = shelfY + kPadding;
            shelfX += width + 2 * kPadding;
            shelfHeight = std::max(shelfHeight, height + 2 * kPadding);
            return true;
        }
        // The second attempt starts from an empty atlas and fits, given the size check above.
        std::fill(texture->pixels.begin(), texture->pixels.end(), 0);
        shelfX = shelfY = shelfHeight = 0;
        ++resets;
    }
    return false;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Rasterise(const Font& font, char32_t code, int pixelSize, int outline) {
    FT_Face face = font.Face();
    if (!face || pixelSize <= 0 || pixelSize > kLargestPixelSize) return std::nullopt;
    // Set at each call, because Font::Advance puts its own size on the same face.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return std::nullopt;
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    FT_Glyph glyph = nullptr;
    // Takes a copy out of the face's slot, which must be released at the end.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return std::nullopt;
    if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(Service<FontLibrary>().Library(), &stroker) == 0) {
            // The radius is in 64ths of a pixel, hence the factor.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Replaces the glyph with its outer border, which renders as a solid, thicker shape
            // and not as a hollow line.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
    }
    std::optional<Glyph> result;
    // On success the outline is freed and `glyph` becomes the bitmap; on failure it stays as it
    // was. Either way the one release below is right.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        const int width = static_cast<int>(bitmap.width);
        const int height = static_cast<int>(bitmap.rows);
        int x = 0;
        int y = 0;
        // A space has no pixels, so it takes no room and yields no glyph.
        if (width > 0 && height > 0 && Reserve(width, height, x, y)) {
            for (int row = 0; row < height; ++row) {
                // Rows are stepped by pitch, which may differ from the width.
                const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                std::uint8_t* target =
                    texture->pixels.data() + (static_cast<std::size_t>(y + row) * kAtlasSize + x) * 4;
                for (int column = 0; column < width; ++column) {
                    // White with the coverage in alpha, so that a text colour can be multiplied
                    // in.
                    target[column * 4 + 0] = 255;
                    target[column * 4 + 1] = 255;
                    target[column * 4 + 2] = 255;
                    target[column * 4 + 3] = source[column];
                }
            }
            // The count changes with the pixels, so that a stale copy of the texture can be told.
            ++texture->revision;
            const float size = kAtlasSize;
            const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
            const Vec2 extent{static_cast<float>(width), static_cast<float>(height)};
            // Gives the texture corners, the size in pixels, and the offset of the lower left
            // corner from the pen with y up. A top of 20 and a height of 25 give -5, a glyph that
            // reaches below the baseline.
            result = Glyph{{corner / size, (corner + extent) / size},
                           {static_cast<float>(width), static_cast<float>(height)},
                           {static_cast<float>(bitmapGlyph->left), static_cast<float>(bitmapGlyph->top - height)}};
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine
