/*
 * Passes ray queries on to the PhysicsWorld service, so that callers need only include Physics.h.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

std::optional<RayHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance, Triggers triggers) {
    return Service<PhysicsWorld>().RayCast(origin, direction, maxDistance, triggers);
}

}  // namespace engine::Physics
