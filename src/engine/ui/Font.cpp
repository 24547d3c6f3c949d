/*
 * Opens fonts through FreeType, measures them in units of the font size, and keeps them by name.
 * Get looks in its map first, then searches the font folders, and stores the result even for a
 * missing font. The fonts live behind unique pointers, so references handed out stay valid as the
 * map grows.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

#include "engine/Engine.h"

namespace engine {

namespace {

/// Where the system's packages install fonts.
constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
/// Advances are read at this size in pixels and scaled, so that they do not depend on the size drawn.
constexpr int kMeasureSize = 64;

}  // namespace

Font::Font(FT_Library library, const std::string& file) : file(file) {
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        // A null face marks the font as not loaded and keeps the destructor from closing it; the
        // metrics stay at their defaults.
        face = nullptr;
        return;
    }
    FT_Set_Pixel_Sizes(face, 0, kMeasureSize);
    // Fonts that hold only bitmaps may report 0 units, which would divide by zero.
    const float units = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1.0f;
    ascent = static_cast<float>(face->ascender) / units;
    descent = static_cast<float>(face->descender) / units;
    // Descent is negative, so the difference is the full span, and lines never sit closer than
    // that.
    lineHeight = std::max(static_cast<float>(face->height) / units, ascent - descent);
}

Font::~Font() {
    if (face) FT_Done_Face(face);
}

// FreeType gives index 0 for a character the font lacks.
bool Font::HasGlyph(char32_t code) const { return face && FT_Get_Char_Index(face, code) != 0; }

float Font::Advance(char32_t code) const {
    if (const auto found = advances.find(code); found != advances.end()) return found->second;
    float advance = 0;
    // the atlas sets other sizes on the same face
    if (face && FT_Set_Pixel_Sizes(face, 0, kMeasureSize) == 0 &&
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        // FreeType gives advances in 64ths of a pixel: 2048 is 32 pixels, which at size 64 is 0.5.
        advance = static_cast<float>(face->glyph->advance.x) / 64.0f / kMeasureSize;
    }
    // A failed load is remembered as 0 and not tried again.
    advances.emplace(code, advance);
    return advance;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        Log::Error("The font rasteriser could not start; text will not show");
    }
}

FontLibrary::~FontLibrary() {
    // Faces must be closed while the library lives; left to the member's own destruction, they
    // would be closed after it.
    fonts.clear();
    if (library) FT_Done_FreeType(library);
}

std::string FontLibrary::Locate(std::string_view name) const {
    for (const char* folder : kFontFolders) {
        std::error_code error;
        // A folder that is missing or cannot be read sets the error, and the search goes on with
        // the next one.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file() && it->path().stem() == name) return it->path().string();
        }
    }
    return {};
}

const Font& FontLibrary::Get(std::string_view name) {
    const std::string key(name);
    if (const auto found = fonts.find(key); found != fonts.end()) return *found->second;
    const std::string file = Locate(name);
    auto font = std::make_unique<Font>(library, file);
    if (!font->IsLoaded()) {
        Log::Error(fmt::format("No font called {} is installed", name));
        // Fallback calls Get, so without this check a missing fallback font would recurse without
        // end.
        if (name != kFallbackFont) {
            // remember the miss as the fallback, so that the error comes once
            const Font& fallback = Fallback();
            font = std::make_unique<Font>(library, fallback.File());
        }
    }
    return *fonts.emplace(key, std::move(font)).first->second;
}

// When neither font has the glyph the first is returned, so the result is never null for a valid
// font.
const Font* FontLibrary::For(const Font* font, char32_t code) {
    if (font->HasGlyph(code)) return font;
    const Font& fallback = Fallback();
    return fallback.HasGlyph(code) ? &fallback : font;
}

}  // namespace engine
