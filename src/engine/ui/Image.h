#pragma once

#include "engine/render/mesh/Model.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

NAMED_ENUM(ImageKind, Simple, Sliced, Filled);
NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// A model that a card shows in place of a sprite: in place of `sprite` only, or of whatever it shows when that is
/// left out.
struct ImageModel {
    SpriteAsset sprite;
    Asset<Model> model;

    DESIGNER_FIELDS(sprite, model)
};

/// A sprite, or a plain colour without one, in its rectangle: whole, cut in nine so that its borders keep their size,
/// or filled part of the way for bars and rings. A card may show the real model of what its sprite pictures: the
/// first of `models` that stands for the sprite shown, drawn to fit the rectangle (ModelSprites), once it is drawn.
class Image : public Graphic {
public:
    const SpriteAsset& GetSprite() const { return sprite; }
    void SetSprite(SpriteAsset value) { sprite = std::move(value); }
    /// Shown instead of the sprite while set; a button's pressed and disabled looks.
    void SetOverrideSprite(SpriteAsset value) { overrideSprite = std::move(value); }
    /// Multiplies the colour without replacing it.
    void SetTint(Color value) { tint = value; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    ImageKind Kind() const { return kind; }
    void SetKind(ImageKind value) { kind = value; }

    void Fill(UiMesh& mesh) override;

private:
    /// Where the picture goes inside the rectangle, once the aspect is kept.
    Box Frame(const Box& box, const Sprite* shown) const;
    void FillSliced(UiMesh& mesh, const Box& box, const Sprite& shown, Color shade) const;
    void FillPart(UiMesh& mesh, const Box& box, const UiTexture* texture, Color shade) const;
    /// The drawn model that stands for `chosen` in a rectangle of `size`, before any scale, so that a card that
    /// grows in is drawn once; null when there is none yet.
    const Sprite* ModelFor(const SpriteAsset& chosen, Vec2 size) const;

    SpriteAsset sprite;
    ImageKind kind = ImageKind::Simple;
    /// Of a sliced sprite, in its own units: left, right, top, bottom.
    Vec4 slice{0};
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top. Radial: 0 from
    /// the bottom, 1 the right, 2 the top, 3 the left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool clockwise = true;
    bool preserveAspect = false;
    std::vector<ImageModel> models;

    SpriteAsset overrideSprite;
    Color tint;

    DESIGNER_FIELDS_WITH(Graphic, sprite, kind, slice, fillMethod, fillOrigin, fillAmount, clockwise, preserveAspect,
                         models)
};

}  // namespace engine
