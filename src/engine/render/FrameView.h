#pragma once

#include <vector>

#include "engine/render/Lighting.h"

namespace engine {

class ShaderProgram;

/// What every pass of one picture shares: where it is seen from and how it is lit.
struct FrameView {
    Mat4 viewProjection{1};
    Vec3 eye{0};
    /// The camera's own right and up, for quads that face it.
    Vec3 right = kRight;
    Vec3 up = kUp;
    /// Along the view, flattened onto the floor.
    Vec3 ahead = kForward;
    /// Where the view's centre meets the floor; the far fade counts from there.
    Vec3 focus{0};
    LightSettings light;
    std::vector<Vec4> darkRooms;
    /// Game seconds, for scrolling textures.
    double time = 0;

    /// Sets the uniforms that the programs of the model pass read.
    void Apply(ShaderProgram& program) const;
};

}  // namespace engine
