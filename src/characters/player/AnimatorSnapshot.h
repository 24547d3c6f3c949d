#pragma once

#include <vector>

#include "engine/animation/AnimatorParameter.h"

namespace engine {
class Animator;
}

/// The values of an animator's parameters, to carry flags such as carrying across a swap of controller or model.
/// Triggers are left out: they are moments, not state.
class AnimatorSnapshot {
public:
    static AnimatorSnapshot Take(const engine::Animator& animator);
    /// Writes each parameter that the target has with the same name and type; the others stay as they are.
    void ApplyTo(engine::Animator& animator) const;

private:
    struct Entry {
        int hash;
        engine::AnimatorParameterType type;
        float number;
        int whole;
        bool flag;
    };

    std::vector<Entry> entries;
};
