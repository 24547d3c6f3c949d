#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Box.h"
#include "engine/ui/UiTexture.h"

namespace engine {

struct UiVertex {
    Vec2 position;  ///< screen pixels, y up
    Vec2 uv;        ///< v goes down the texture
    Color color;
};

/// Everything the interface draws in one frame, in order, as runs of triangles that share a texture: one draw each.
/// Shapes arrive in canvas units, are cut to the clip rectangle, and are stored in screen pixels.
class UiMesh {
public:
    struct Batch {
        const UiTexture* texture;  ///< null draws plain colour
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    static constexpr std::size_t kMostCorners = 8;

    void Clear();
    /// Canvas units to screen pixels, for what follows.
    void SetScale(float pixelsPerUnit) { scale = pixelsPerUnit; }
    float Scale() const { return scale; }
    /// In canvas units; none draws everything.
    void SetClip(const std::optional<Box>& box) { clip = box; }
    const std::optional<Box>& Clip() const { return clip; }
    /// Multiplies the alpha of what follows.
    void SetAlpha(float value) { alpha = value; }

    void Quad(const Box& box, const Box& uv, Color color, const UiTexture* texture);
    /// A convex polygon of at most kMostCorners corners, in order.
    void Polygon(std::span<const Vec2> corners, std::span<const Vec2> uvs, Color color, const UiTexture* texture);

    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::optional<Box> clip;
    float scale = 1;
    float alpha = 1;
};

}  // namespace engine
