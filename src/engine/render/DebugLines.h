#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Lines drawn over the world for a while, to see rays, paths and volumes while debugging. Reached as
/// Service<DebugLines>(); what is added during a frame shows in that frame's picture.
class DebugLines {
public:
    struct Line {
        Vec3 from{0};
        Vec3 to{0};
        Color colour;
        /// Seconds left; a line added for 0 shows in one picture.
        float seconds = 0;
    };

    void Add(Vec3 from, Vec3 to, Color colour = {}, float seconds = 0);
    void Ray(Vec3 origin, Vec3 direction, float length, Color colour = {}, float seconds = 0) {
        Add(origin, origin + Normalized(direction) * length, colour, seconds);
    }

    const std::vector<Line>& Lines() const { return lines; }
    /// After a picture: drops the lines whose time is over.
    void Age(float seconds);

private:
    std::vector<Line> lines;
};

}  // namespace engine
