#include "engine/ui/UiMesh.h"

namespace engine {

namespace {

struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle.
std::vector<Corner> CutBy(const std::vector<Corner>& polygon, int axis, float limit, bool keepBelow) {
    std::vector<Corner> kept;
    const auto inside = [&](const Corner& c) {
        return keepBelow ? c.position[axis] <= limit : c.position[axis] >= limit;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) {
            const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
            kept.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return kept;
}

}  // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clip.reset();
    scale = 1;
    alpha = 1;
}

void UiMesh::Quad(const Box& box, const Box& uv, Color color, const UiTexture* texture) {
    const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    const Vec2 uvs[] = {{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min};
    Polygon(corners, uvs, color, texture);
}

void UiMesh::Polygon(std::span<const Vec2> corners, std::span<const Vec2> uvs, Color color, const UiTexture* texture) {
    color.a *= alpha;
    if (color.a <= 0 || corners.size() < 3) return;
    std::vector<Corner> polygon;
    polygon.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) polygon.push_back({corners[i], uvs[i]});
    if (clip) {
        polygon = CutBy(polygon, 0, clip->min.x, false);
        polygon = CutBy(polygon, 0, clip->max.x, true);
        polygon = CutBy(polygon, 1, clip->min.y, false);
        polygon = CutBy(polygon, 1, clip->max.y, true);
        if (polygon.size() < 3) return;
    }
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, static_cast<std::uint32_t>(indices.size()), 0});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Corner& corner : polygon) vertices.push_back({corner.position * scale, corner.uv, color});
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    }
    batches.back().indexCount = static_cast<std::uint32_t>(indices.size()) - batches.back().firstIndex;
}

}  // namespace engine
