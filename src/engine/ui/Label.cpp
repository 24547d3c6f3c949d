/*
 * Lays out a text and draws it as textured quads, one for each visible glyph or inline sprite.
 * Text is parsed into characters, set into lines for the current style and rectangle, and drawn
 * from glyphs that the atlas holds at their size in pixels. The parsed characters and the lines
 * are kept between frames: a new text drops both, while a change of style or size is noticed by
 * comparison in Lines.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

void Label::SetText(std::string value) {
    // Setting the same text again keeps the parsed characters and the lines.
    if (value == text) return;
    text = std::move(value);
    chars.reset();
    lines.reset();
}

int Label::Length() const { return static_cast<int>(ToUtf32(text).size()); }

// Nothing needs dropping here, since Lines compares the whole style with the one it last used.
void Label::SetFontSize(float value) { fontSize = value; }

void Label::SetFont(std::string name) {
    font = std::move(name);
    // Style looks the font up by its new name the next time it is needed.
    resolvedFont = nullptr;
}

void Label::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
}

TextStyle Label::Style() const {
    TextStyle style;
    if (!resolvedFont) resolvedFont = &Service<FontLibrary>().Get(font);
    style.font = resolvedFont;
    style.size = fontSize;
    style.wrap = wrap;
    style.bestFit = bestFit;
    style.minSize = minSize;
    style.maxSize = maxSize;
    style.align = align;
    style.lineSpacing = lineSpacing;
    return style;
}

const std::vector<RichChar>& Label::Chars() const {
    if (!chars) chars = ParseRichText(text, richText);
    return *chars;
}

const TextLines& Label::Lines() const {
    const UiRect* rect = Rect();
    const Vec2 box = rect ? rect->Size() : Vec2{0};
    const TextStyle style = Style();
    // The style and box of the last setting are kept beside the lines, so either one changing sets
    // them again.
    if (!lines || !(style == linesStyle) || box != linesBox) {
        lines = SetLines(Chars(), style, box);
        linesStyle = style;
        linesBox = box;
    }
    return *lines;
}

// Sets the lines afresh and leaves the kept ones alone, so measuring at another width does not
// disturb what is shown. The height is unlimited, and without a width wrapping is turned off.
Vec2 Label::Measure(float width) const {
    TextStyle style = Style();
    style.bestFit = false;
    style.wrap = wrap && width < FLT_MAX;
    return SetLines(Chars(), style, {width, FLT_MAX}).extent;
}

void Label::Fill(UiMesh& mesh) {
    const UiRect* rect = Rect();
    if (!rect || text.empty()) return;
    const TextLines& shown = Lines();
    const Box box = rect->CanvasBox();
    const float scale = mesh.Scale();
    // A wanted outline is at least one pixel wide: 1 unit at a scale of 0.3 rounds to 0 and is
    // raised to 1.
    const int outline = outlineWidth > 0 ? std::max(1, RoundToInt(outlineWidth * scale)) : 0;
    // The passes go from back to front. The shadow uses the outline's width too, so that it
    // matches the shape of the outlined text.
    if (shadowOffset != Vec2{0}) FillGlyphs(mesh, shown, box.min + shadowOffset, shadowColor, outline, false);
    if (outline > 0) FillGlyphs(mesh, shown, box.min, outlineColor, outline, false);
    FillGlyphs(mesh, shown, box.min, color, 0, true);
}

void Label::FillGlyphs(UiMesh& mesh, const TextLines& shown, Vec2 origin, Color tint, int outlinePixels,
                       bool ownColours) const {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    // The floor keeps the divisions by scale below from dividing by zero.
    const float scale = std::max(mesh.Scale(), 1e-3f);
    const int pixelSize = std::max(1, RoundToInt(shown.size * scale));
    const float alpha = color.a;
    for (const PlacedGlyph& glyph : shown.glyphs) {
        // Fading the label fades each pass: a shadow of alpha 0.25 under text of alpha 0.5 shows
        // at 0.125. In the last pass the tint is the label's own colour and already carries that
        // alpha, so it is not multiplied again.
        const Color shade = ownColours && glyph.color ? glyph.color->WithAlpha(glyph.color->a * alpha)
                                                      : (ownColours ? tint : tint.WithAlpha(tint.a * alpha));
        if (glyph.sprite >= 0) {
            // sprites show once, in their own colours, over the outline and shadow passes
            if (!ownColours) continue;
            const Sprite* sprite =
                glyph.sprite < static_cast<int>(sprites.size()) ? sprites[glyph.sprite].Get() : nullptr;
            if (!sprite) continue;
            const float height = (glyph.font->Ascent() - glyph.font->Descent()) * shown.size;
            // The sprite is a square as large as both its advance and the font's height allow,
            // centred in that space.
            const float side = std::min(glyph.advance, height);
            const Vec2 min = origin + glyph.origin +
                             Vec2{(glyph.advance - side) / 2, glyph.font->Descent() * shown.size + (height - side) / 2};
            mesh.Quad({min, min + Vec2{side}}, {{0, 0}, {1, 1}}, Color{}.WithAlpha(alpha), sprite->texture.get());
            continue;
        }
        if (glyph.code == ' ') continue;
        const GlyphAtlas::Glyph* found = atlas.Find(*glyph.font, glyph.code, pixelSize, outlinePixels);
        if (!found) continue;
        const Box uv = found->uv;
        // Atlas measures are in pixels and the mesh is in canvas units. Text of size 30 at a scale
        // of 1.5 is rasterised at 45 pixels, and dividing by 1.5 brings it back to its size.
        const Vec2 min = origin + glyph.origin + found->offset / scale;
        mesh.Quad({min, min + found->size / scale}, uv, shade, &atlas.Texture());
    }
}

}  // namespace engine
