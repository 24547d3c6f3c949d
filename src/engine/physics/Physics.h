#pragma once

#include <limits>
#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    /// Out of the surface that was hit.
    Vec3 normal{0};
    float distance = 0;
};

/// Questions about the colliders in the world, answered from their positions as they are now.
namespace Physics {

/// The floor under everything: dropped bodies land on it and walkers stand on it.
inline constexpr float kFloorHeight = 0;
inline constexpr float kGravity = 9.81f;

enum class Triggers { Ignore, Hit };

/// The nearest collider along the ray. A ray that starts inside a collider hits it at distance 0.
std::optional<RayHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance = std::numeric_limits<float>::max(),
                              Triggers triggers = Triggers::Ignore);

}  // namespace Physics
}  // namespace engine
