#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace engine {

/// Walks an upright capsule over the floor: it slides along blocking solids and never ends a move inside one. It is a
/// solid for triggers, though never a trigger itself, and it stops neither other walkers nor dropped bodies.
class CharacterController : public CapsuleCollider {
public:
    /// The bottom of the capsule stands at the object's origin.
    CharacterController() { center = {0, 1, 0}; }

    /// Moves by `delta` as far as the solids allow, never below the floor. A move shorter than kSmallestMove, asked or
    /// left over after the solids, does not happen and leaves a velocity of exactly 0.
    void Move(Vec3 delta);
    /// Of the last move, over the frame's time.
    Vec3 Velocity() const { return velocity; }
    /// Standing on the floor.
    bool IsGrounded() const;

    static constexpr float kSmallestMove = 0.001f;

private:
    Vec3 velocity{0};

    DESIGNER_FIELDS(center, radius, height)
};

}  // namespace engine
