/*
 * Turns a picture or a plain colour into quads and triangles on a UiMesh. Fill picks what to show
 * (an override before the sprite, a drawn model before either), fits it to the rectangle through
 * Frame, and hands the result to one of three paths: a single quad, nine quads whose borders keep
 * their size, or a partial bar or pie. The paths share the shade, which is colour times tint, and
 * UvAt, which keeps a partial picture cropped instead of squeezed.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/ui/ModelSprites.h"

namespace engine {

namespace {

constexpr Box kWholeTexture{{0, 0}, {1, 1}};
// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// The texture's v runs down, canvas y up.
Vec2 UvAt(const Box& box, Vec2 point) {
    // The small floor keeps a box with no width or height from dividing by zero. The box's lower
    // left corner gives (0, 1), its upper right corner (1, 0).
    const Vec2 t = (point - box.min) / glm::max(box.Size(), Vec2{1e-6f});
    return {t.x, 1 - t.y};
}

/// Where a ray from the centre at `degrees` leaves the box.
Vec2 Edge(const Box& box, float degrees) {
    const Vec2 half = box.Size() * 0.5f;
    const Vec2 direction{std::cos(degrees / kDegrees), std::sin(degrees / kDegrees)};
    // Distance along the ray to the vertical sides; a ray almost parallel to them never meets
    // them, hence FLT_MAX. The nearer side wins: with halves 50 and 20 at 45 degrees the distances
    // are about 70.7 and 28.3, so the ray leaves through the top at (20, 20) from the centre.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : FLT_MAX;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : FLT_MAX;
    return box.Center() + direction * std::min(tx, ty);
}

}  // namespace

Box Image::Frame(const Box& box, const Sprite* shown) const {
    if (!preserveAspect || !shown || shown->size.x <= 0 || shown->size.y <= 0 || kind == ImageKind::Sliced) return box;
    const Vec2 room = box.Size();
    // The smaller ratio makes the whole sprite fit. A 100 by 50 sprite in a 200 by 200 box has
    // ratios 2 and 4, so it shows at 200 by 100, and a pivot of 0.5 leaves 50 units free above and
    // below.
    const float scale = std::min(room.x / shown->size.x, room.y / shown->size.y);
    const Vec2 fitted = shown->size * scale;
    const Vec2 pivot = Rect()->Pivot();
    const Vec2 min = box.min + (room - fitted) * pivot;
    return {min, min + fitted};
}

void Image::Fill(UiMesh& mesh) {
    const UiRect* rect = Rect();
    if (!rect) return;
    const SpriteAsset& chosen = overrideSprite ? overrideSprite : sprite;
    const Sprite* shown = chosen.Get();
    // A model's picture replaces the sprite even when the sprite could not be read. Until it is
    // drawn this is null and the sprite shows.
    if (const Sprite* model = ModelFor(chosen, rect->Size())) {
        shown = model;
    } else if (chosen && !shown) {
        // a sprite that could not be read shows nothing rather than a plain box
        return;
    }
    const Color shade = Times(color, tint);
    const Box box = Frame(rect->CanvasBox(), shown);
    const UiTexture* texture = shown ? shown->texture.get() : nullptr;
    // Sliced without a sprite has no borders to keep and ends up as the plain quad below.
    if (kind == ImageKind::Sliced && shown) {
        FillSliced(mesh, box, *shown, shade);
    } else if (kind == ImageKind::Filled) {
        FillPart(mesh, box, texture, shade);
    } else {
        mesh.Quad(box, kWholeTexture, shade, texture);
    }
}

const Sprite* Image::ModelFor(const SpriteAsset& chosen, Vec2 size) const {
    if (kind == ImageKind::Sliced) return nullptr;
    for (const ImageModel& entry : models) {
        // An entry without a sprite matches everything, so entries listed after it are never
        // reached. The first match decides, even while its picture is still missing.
        if (entry.sprite && entry.sprite.Address() != chosen.Address()) continue;
        return Service<ModelSprites>().Find(entry.model.Address(), size);
    }
    return nullptr;
}

void Image::FillSliced(UiMesh& mesh, const Box& box, const Sprite& shown, Color shade) const {
    // borders shrink together when the rectangle is smaller than they are
    Vec2 low{slice.x, slice.w};
    // `slice` is left, right, top, bottom, so `low` holds left and bottom, and `high` right and
    // top.
    Vec2 high{slice.y, slice.z};
    const Vec2 room = box.Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = low[axis] + high[axis];
        if (sum > room[axis] && sum > 0) {
            // Borders of 30 and 10 in a room of 20 become 15 and 5: they keep their proportion and
            // leave no middle.
            low[axis] *= room[axis] / sum;
            high[axis] *= room[axis] / sum;
        }
    }
    const Vec2 size = glm::max(shown.size, Vec2{1e-6f});
    const float xs[] = {box.min.x, box.min.x + low.x, box.max.x - high.x, box.max.x};
    const float ys[] = {box.min.y, box.min.y + low.y, box.max.y - high.y, box.max.y};
    // The texture cuts use the borders before shrinking, so a small rectangle squeezes the whole
    // border instead of cropping it.
    const float us[] = {0, slice.x / size.x, 1 - slice.y / size.x, 1};
    const float vs[] = {1, 1 - slice.w / size.y, slice.z / size.y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // The middle row or column vanishes when the borders take all the room, as does a
            // border of zero width.
            if (part.IsEmpty()) continue;
            const Box uv{{us[column], vs[row + 1]}, {us[column + 1], vs[row]}};
            mesh.Quad(part, uv, shade, shown.texture.get());
        }
    }
}

void Image::FillPart(UiMesh& mesh, const Box& box, const UiTexture* texture, Color shade) const {
    if (fillAmount <= 0) return;
    if (fillMethod != FillMethod::Radial) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Box part = box;
        const float length = box.Size()[axis] * fillAmount;
        if (fillOrigin == 0) {
            part.max[axis] = box.min[axis] + length;
        } else {
            part.min[axis] = box.max[axis] - length;
        }
        // The part's corners are looked up in the full box, which crops the texture. Filling a
        // quarter from the bottom gives a = (0, 1) and b = (1, 0.75); the y values are swapped
        // below because v runs down, so the quad shows v from 0.75 to 1.
        const Vec2 a = UvAt(box, part.min);
        const Vec2 b = UvAt(box, part.max);
        mesh.Quad(part, {{a.x, b.y}, {b.x, a.y}}, shade, texture);
        return;
    }
    constexpr float kOriginDegrees[] = {-90, 0, 90, 180};
    const float start = kOriginDegrees[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise, so a clockwise fill sweeps negative: a quarter from the bottom
    // runs from -90 to -180.
    const float sweep = 360 * fillAmount * (clockwise ? -1.0f : 1.0f);
    // cut the sweep at the corners, so that every piece is a triangle on one edge
    const Vec2 half = box.Size() * 0.5f;
    const float corner = std::atan2(half.y, half.x) * kDegrees;
    std::vector<float> cuts{start};
    const float from = std::min(start, start + sweep);
    const float to = std::max(start, start + sweep);
    // The sweep may reach below zero or past 360, so the corner angles are tried in several turns.
    // For a square filled from -90 to -180, the corner at 225 is found as -135 and splits the
    // quarter into two triangles.
    for (float base = -720; base <= 720; base += 360) {
        for (const float c : {corner, 180 - corner, 180 + corner, 360 - corner}) {
            if (base + c > from && base + c < to) cuts.push_back(base + c);
        }
    }
    cuts.push_back(start + sweep);
    // A clockwise sweep adds its end, the lowest angle, last. Sorting pairs neighbouring cuts and
    // gives the triangles the same winding in both directions.
    std::sort(cuts.begin(), cuts.end());
    const Vec2 center = box.Center();
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Vec2 corners[] = {center, Edge(box, cuts[i]), Edge(box, cuts[i + 1])};
        const Vec2 uvs[] = {UvAt(box, corners[0]), UvAt(box, corners[1]), UvAt(box, corners[2])};
        mesh.Polygon(corners, uvs, shade, texture);
    }
}

}  // namespace engine
