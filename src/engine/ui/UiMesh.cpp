/*
 * Collects the interface's shapes as triangles in shared vertex and index lists. Quad hands its
 * corners to Polygon, which applies the current alpha, cuts the shape to the clip rectangle,
 * scales it to pixels and appends it to the last batch or a new one. Clip, scale and alpha are
 * state that applies to later shapes, so they must be set before the shapes they are meant for.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

namespace {

struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// Each cut by an edge of the clip rectangle adds at most one corner.
constexpr std::size_t kMostCorners = UiMesh::kMostCorners + 4;

// A list of fixed capacity, 8 + 4 = 12 corners, that needs no heap memory; Add drops what goes
// beyond it.
struct Corners {
    std::array<Corner, kMostCorners> items;
    std::size_t count = 0;

    void Add(const Corner& corner) {
        if (count < items.size()) items[count++] = corner;
    }
};

/// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle.
Corners CutBy(const Corners& polygon, int axis, float limit, bool keepBelow) {
    Corners kept;
    const auto inside = [&](const Corner& c) {
        return keepBelow ? c.position[axis] <= limit : c.position[axis] >= limit;
    };
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Corner& a = polygon.items[i];
        const Corner& b = polygon.items[(i + 1) % polygon.count];
        if (inside(a)) kept.Add(a);
        if (inside(a) != inside(b)) {
            // The two corners lie on different sides of the limit, so the divisor is not zero.
            // From 4 to 16 with a limit of 10, t is 0.5, and the texture coordinates are cut at
            // the same share.
            const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
            kept.Add({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return kept;
}

}  // namespace

// Drawing state is reset too, so the scale and clip must be set again before the next shapes.
void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clip.reset();
    scale = 1;
    alpha = 1;
}

void UiMesh::Quad(const Box& box, const Box& uv, Color color, const UiTexture* texture) {
    // Runs from the lower left counterclockwise. Since v goes down the texture while y goes up,
    // the lower corners take `uv.max.y`.
    const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    const Vec2 uvs[] = {{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min};
    Polygon(corners, uvs, color, texture);
}

void UiMesh::Polygon(std::span<const Vec2> corners, std::span<const Vec2> uvs, Color color, const UiTexture* texture) {
    color.a *= alpha;
    if (color.a <= 0 || corners.size() < 3) return;
    Corners polygon;
    Box bounds{corners[0], corners[0]};
    // `uvs` must have an entry for each corner used; corners after the eighth are ignored.
    for (std::size_t i = 0; i < std::min(corners.size(), kMostCorners); ++i) {
        polygon.Add({corners[i], uvs[i]});
        bounds.min = glm::min(bounds.min, corners[i]);
        bounds.max = glm::max(bounds.max, corners[i]);
    }
    // A shape wholly inside the clip skips the four cuts.
    if (clip && !(clip->Contains(bounds.min) && clip->Contains(bounds.max))) {
        polygon = CutBy(polygon, 0, clip->min.x, false);
        polygon = CutBy(polygon, 0, clip->max.x, true);
        polygon = CutBy(polygon, 1, clip->min.y, false);
        polygon = CutBy(polygon, 1, clip->max.y, true);
        // Leaving before a batch is opened avoids an empty one.
        if (polygon.count < 3) return;
    }
    // Only neighbours in drawing order share a batch: textures A, B, A make three, since merging
    // them would change what covers what.
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, static_cast<std::uint32_t>(indices.size()), 0});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < polygon.count; ++i) {
        // Scaling comes after the cuts, because the clip is in canvas units.
        vertices.push_back({polygon.items[i].position * scale, polygon.items[i].uv, color});
    }
    // A fan around the first corner, which works as the polygon is convex: five corners give
    // (0,1,2), (0,2,3) and (0,3,4).
    for (std::uint32_t i = 1; i + 1 < polygon.count; ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    batches.back().indexCount = static_cast<std::uint32_t>(indices.size()) - batches.back().firstIndex;
}

}  // namespace engine
