#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class Collider;
class DroppedBody;

/// The engine's record of colliders and bodies, reached as Service<PhysicsWorld>(). Each fixed step it moves the
/// awake bodies, then works out contacts anew only for what moved, and only then calls the trigger hooks, so that a
/// hook may change anything. A collider that nothing moved near costs nothing.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    /// Forgets the collider's contacts without telling anyone.
    void Remove(Collider& collider);
    void MarkMoved(Collider& collider);
    /// Works out anew whether the colliders on `object` stand in the way of walkers and bodies.
    void Reclassify(const Object& object);

    void Wake(DroppedBody& body);
    void Forget(DroppedBody& body);

    /// The blocking solids whose boxes meet `area`, leaving out those on `self` and below it. Good until the next call.
    const std::vector<Shape>& ObstaclesNear(const Bounds& area, const Object& self);
    std::optional<RayHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance, Physics::Triggers triggers);

private:
    struct Proxy {
        Collider* collider = nullptr;
        Shape shape;
        Bounds bounds;
        SpatialGrid::Cells cells;
        std::vector<std::uint32_t> touching;
        std::uint32_t mark = 0;
        bool trigger = false;
        bool obstacle = false;
        bool stale = true;
        bool queued = false;
    };
    struct Stay {
        std::uint32_t trigger;
        std::uint32_t other;
        std::uint64_t since;
    };
    struct Pending {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    void Step();
    void Refresh(std::uint32_t id);
    void RefreshMoved();
    void UpdateContacts(std::uint32_t id);
    void Touch(std::uint32_t trigger, std::uint32_t other);
    void Untouch(std::uint32_t a, std::uint32_t b);
    SpatialGrid& GridOf(const Proxy& proxy) { return proxy.trigger ? triggers : solids; }
    std::uint32_t NextMark();
    static bool IsRegistered(const Ref<Collider>& collider);
    static void Dispatch(const std::vector<Pending>& events, void (Behaviour::*hook)(Collider&), bool onlyStay);

    std::vector<Proxy> proxies;
    std::vector<std::uint32_t> freeProxies;
    std::vector<std::uint32_t> moved;
    std::vector<Stay> stays;
    std::vector<DroppedBody*> awake;
    SpatialGrid triggers;
    SpatialGrid solids;
    // Kept between steps only to save allocations.
    std::vector<std::uint32_t> batch;
    std::vector<std::uint32_t> found;
    std::vector<std::uint32_t> leaving;
    std::vector<Shape> obstacles;
    std::vector<Pending> exits, enters;
    std::uint64_t steps = 0;
    std::uint32_t marks = 0;
};

}  // namespace engine
