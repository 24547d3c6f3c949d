#pragma once

#include "engine/Engine.h"

/// What the zones read of the player character: its joystick, its speed and its pay-out effect. The player character
/// derives from it, so that a zone finds it on the object that walks in.
class ZonePlayer : public engine::Behaviour {
public:
    /// The joystick is held.
    virtual bool IsActiveMoving() const = 0;
    /// Metres a second; 0 at rest.
    virtual float Speed() const = 0;
    /// The stream of bills that flows from the player into a pad.
    virtual void SetWidthdrawVfx(bool shown) = 0;
};
