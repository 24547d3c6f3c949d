#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"

using FT_Library = struct FT_LibraryRec_*;
using FT_Face = struct FT_FaceRec_*;

namespace engine {

/// One font file, measured without hinting so that sizes scale exactly: a text measures the same whatever size it is
/// drawn at. Lengths are in units of the font size, so a glyph's advance at 30 is 30 times what Advance gives.
class Font {
public:
    Font(FT_Library library, const std::string& file);
    Font(const Font&) = delete;
    ~Font();

    bool IsLoaded() const { return face != nullptr; }
    const std::string& File() const { return file; }
    bool HasGlyph(char32_t code) const;
    float Advance(char32_t code) const;
    /// Above the baseline, and below it (negative); their span plus the gap is the line height.
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineHeight() const { return lineHeight; }

    FT_Face Face() const { return face; }

private:
    FT_Face face = nullptr;
    std::string file;
    float ascent = 0.8f;
    float descent = -0.2f;
    float lineHeight = 1.2f;
    mutable std::unordered_map<char32_t, float> advances;
};

/// The fonts, found by file name among the installed ones, and the fallback that covers the glyphs a font lacks
/// (Chinese, above all). Reached as Service<FontLibrary>().
class FontLibrary {
public:
    static constexpr std::string_view kDefaultFont = "Dosis-ExtraBold";
    static constexpr std::string_view kFallbackFont = "wqy-microhei";

    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary();

    /// By file name without extension, as installed under the system's font folders. A missing font logs an error
    /// once and gives the fallback, so that text still shows.
    const Font& Get(std::string_view name);
    const Font& Fallback() { return Get(kFallbackFont); }
    /// The font that draws `code`: `font` itself, or the fallback when it lacks the glyph.
    const Font* For(const Font* font, char32_t code);

    FT_Library Library() const { return library; }

private:
    std::string Locate(std::string_view name) const;

    FT_Library library = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
};

}  // namespace engine
