#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/UiMesh.h"

namespace engine {

/// Draws the interface over the finished 3D picture, in one pass of OpenGL ES 3.0 with one draw per run of up to
/// kTextureUnits textures. The renderer calls Draw after its multisample resolve, with the context current and the
/// default framebuffer bound. The only interface code that touches GL; everything before it works without a context.
class UiRenderer {
public:
    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    /// Needs the context it drew with to be current.
    ~UiRenderer();

    /// `drawableSize` is the framebuffer in pixels, which may be larger than the screen the interface lays out for.
    void Draw(Vec2 drawableSize);
    /// How many draws the last frame took.
    int DrawCalls() const { return drawCalls; }

    /// Textures bound at once, each vertex choosing its own: a software renderer pays for each draw.
    static constexpr int kTextureUnits = 4;

private:
    /// Triangles drawn in one call, with the textures they read.
    struct Run {
        const UiTexture* textures[kTextureUnits] = {};
        int used = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    bool Prepare();
    /// Gathers the mesh's batches into runs and gives each vertex its texture unit.
    void PlanRuns();
    std::uint32_t Bind(const UiTexture* texture);

    UiMesh mesh;
    std::uint32_t program = 0;
    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    std::uint32_t indexBuffer = 0;
    std::uint32_t unitBuffer = 0;
    std::vector<Run> runs;
    std::vector<float> units;
    std::uint32_t white = 0;
    int screenUniform = -1;
    int drawCalls = 0;
    bool failed = false;
};

}  // namespace engine
