#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "engine/physics/Shape.h"

namespace engine {

/// A volume that follows its object's position and scale; at scale 0 it touches nothing. A trigger tells every
/// running behaviour on both objects when a solid collider or a walking controller comes into it, stays, or leaves,
/// always in the fixed step. Being enabled over another counts as coming in; being disabled or destroyed is not
/// leaving, and tells nobody. A solid that blocks also stops walking controllers and dropped bodies, unless it moves
/// with one of them.
class Collider : public Behaviour {
public:
    Collider() = default;
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    bool IsTrigger() const { return trigger; }
    /// Its contacts start over, as if it had been disabled and enabled again.
    void SetTrigger(bool value);
    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    bool IsBlocking() const { return blocking; }
    void SetBlocking(bool value);

    /// The box around the volume in world space, from the object's transform as it is now.
    engine::Bounds Bounds() const { return WorldShape().GetBounds(); }
    /// The volume in world space, from the object's transform as it is now.
    Shape WorldShape() const;

protected:
    /// The volume for a centre already in world space and the object's world scale, every axis positive.
    virtual Shape MakeShape(Vec3 worldCenter, Vec3 scale, Vec2 axis) const = 0;
    /// Tells the physics world that the volume is no longer where it was.
    void Changed();
    /// Registers again, so that what the collider is for is worked out anew.
    void Reregister();

    Vec3 center{0};
    bool trigger = false;
    /// A solid that walkers and dropped bodies pass through, such as a guest, still touches triggers.
    bool blocking = true;

private:
    friend class PhysicsWorld;
    static constexpr std::uint32_t kNoProxy = UINT32_MAX;

    std::uint32_t proxy = kNoProxy;

    DESIGNER_FIELDS(center, trigger, blocking)
};

}  // namespace engine
