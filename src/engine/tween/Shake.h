#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine::detail {

/// The path of a shake: offsets drawn at its making, passed through in straight lines, ending at zero.
class Shake {
public:
    Shake(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut);

    /// The offset at a share of the shake's time.
    Vec3 At(float progress) const;

private:
    std::vector<Vec3> points;
};

}  // namespace engine::detail
