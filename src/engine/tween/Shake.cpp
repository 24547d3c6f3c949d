#include "engine/tween/Shake.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace engine::detail {

namespace {

/// At least one jump out and one back.
constexpr int kFewestJumps = 2;
/// Randomness in degrees at which a jump may go anywhere.
constexpr float kFullRandomness = 180;

}  // namespace

Shake::Shake(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    const int jumps = std::max(kFewestJumps, RoundToInt(static_cast<double>(duration) * vibrato));
    const float spread = std::clamp(randomness, 0.0f, kFullRandomness) / kFullRandomness;
    points.reserve(jumps + 1);
    points.emplace_back(0);
    Vec3 direction = Normalized(Random::InsideUnitSphere());
    for (int i = 1; i < jumps; ++i) {
        const float left = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jumps) : 1;
        points.push_back(direction * strength * left);
        // Mostly back the way it came, turned by up to the randomness.
        const Vec3 turned = Normalized(-direction + Normalized(Random::InsideUnitSphere()) * (2 * spread));
        if (SquaredLength(turned) > 0) direction = turned;
    }
    points.emplace_back(0);
}

Vec3 Shake::At(float progress) const {
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(along), points.size() - 2);
    return Lerp(points[index], points[index + 1], along - static_cast<float>(index));
}

}  // namespace engine::detail
