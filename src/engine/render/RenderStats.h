#pragma once

namespace engine {

/// What the last frame cost the graphics card, over all passes: the numbers the game's stats show and the budget
/// (150 draws and 120,000 triangles a frame) is held to.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Models drawn, and models left out because they lay outside the view.
    int instances = 0;
    int culled = 0;
    int particles = 0;

    void Count(int draws, int triangleCount) {
        drawCalls += draws;
        triangles += triangleCount;
    }
};

}  // namespace engine
