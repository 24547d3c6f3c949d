#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A text in its rectangle: wrapped, aligned, shrunk to fit when asked, with an outline and a drop shadow, colour
/// tags and inline sprites (`<sprite=0>` shows the first of `sprites`). The lines are set again only when the text,
/// the style or the rectangle's size changes; an outlined line costs milliseconds to set and rasterise.
class Label : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// Characters in the text as written, tags included.
    int Length() const;
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    const std::string& FontName() const { return font; }
    void SetFont(std::string name);
    void SetOutline(Color color, float width);

    /// The lines as they show in the rectangle now.
    const TextLines& Lines() const;
    /// The size the text takes set on one line, or wrapped at `width`, at the font size (not shrunk).
    Vec2 Measure(float width = FLT_MAX) const;

    void Fill(UiMesh& mesh) override;

private:
    TextStyle Style() const;
    const std::vector<RichChar>& Chars() const;
    void FillGlyphs(UiMesh& mesh, const TextLines& lines, Vec2 origin, Color tint, int outlinePixels,
                    bool ownColours) const;

    std::string text;
    std::string font{FontLibrary::kDefaultFont};
    float fontSize = 30;
    /// 0 is left and bottom, 1 right and top.
    Vec2 align{0.5f};
    bool wrap = true;
    bool bestFit = false;
    float minSize = 15;
    float maxSize = 30;
    float lineSpacing = 1;
    bool richText = true;
    Color outlineColor{0, 0, 0, 1};
    /// In canvas units; 0 draws none.
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0.25f};
    /// Zero draws none.
    Vec2 shadowOffset{0};
    std::vector<SpriteAsset> sprites;

    mutable const Font* resolvedFont = nullptr;
    mutable std::optional<std::vector<RichChar>> chars;
    mutable std::optional<TextLines> lines;
    mutable TextStyle linesStyle;
    mutable Vec2 linesBox{-1};

    DESIGNER_FIELDS_WITH(Graphic, text, font, fontSize, align, wrap, bestFit, minSize, maxSize, lineSpacing, richText,
                         outlineColor, outlineWidth, shadowColor, shadowOffset, sprites)
};

}  // namespace engine
