#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
}

/// An animator parameter that a character holds, so that it can be written again when the animator comes back.
class IAnimatorParameter {
public:
    virtual ~IAnimatorParameter() = default;

    /// Writes the held value, while the animator is active and enabled.
    virtual void Apply() = 0;
    /// Drops the subscribers.
    virtual void Dispose() = 0;
    /// Binds to another animator without writing.
    virtual void ChangeAnimator(engine::Ref<engine::Animator> animator) = 0;
};
