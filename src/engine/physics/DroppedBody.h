#pragma once

#include "engine/Engine.h"

namespace engine {

class PhysicsWorld;

/// A small thing thrown onto the floor, such as a bill: it falls, bounces off the floor and off blocking solids, slides
/// to a stop and then costs nothing. It never turns. Blocking solids stand in its way at any height, so it can neither
/// rest on one nor fly over one; it comes to rest on the floor, outside them. Its size is that of the first collider
/// on its object, a point when there is none.
class DroppedBody : public Behaviour {
public:
    DroppedBody() = default;
    ~DroppedBody() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// A kinematic body goes only where it is put.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return gravity; }
    void SetUseGravity(bool value);

    /// A push that changes the velocity by impulse / mass at once.
    void AddImpulse(Vec3 impulse);
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Lying still, or kinematic: nothing moves it until it is pushed again.
    bool IsResting() const { return !listed; }

private:
    friend class PhysicsWorld;

    void Wake();
    /// One fixed step; false once the body has come to rest.
    bool Simulate(PhysicsWorld& world);

    Vec3 velocity{0};
    Vec3 lastClear{0};
    bool listed = false;
    bool writing = false;
    bool movedFromOutside = false;
    bool hasLastClear = false;

    float mass = 1;
    /// The part of its speed into a surface that it keeps, bounced back out.
    float bounce = 0.3f;
    /// How fast it slows while sliding over the floor, in units per second squared.
    float friction = 8;
    bool kinematic = false;
    bool gravity = true;

    DESIGNER_FIELDS(mass, bounce, friction, kinematic, gravity)
};

}  // namespace engine
