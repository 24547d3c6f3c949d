#include "engine/render/DebugLines.h"

#include <algorithm>

namespace engine {

void DebugLines::Add(Vec3 from, Vec3 to, Color colour, float seconds) { lines.push_back({from, to, colour, seconds}); }

void DebugLines::Age(float seconds) {
    std::erase_if(lines, [seconds](Line& line) {
        // Every line shows at least once, even in a frame that took no time.
        const bool over = line.seconds <= 0;
        line.seconds -= seconds;
        return over;
    });
}

}  // namespace engine
