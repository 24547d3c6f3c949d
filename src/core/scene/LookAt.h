/*
 * Turns an object to its target's current position anew on every frame, and leaves its rotation as
 * it stands while there is no target.
 */
#pragma once

#include "engine/Engine.h"

/// Keeps its object turned towards a target.
class LookAt : public engine::Behaviour {
public:
    void OnFrame() override {
        if (target) GetObject().LookAt(target->Position());
    }

    engine::Ref<engine::Object> target;

    DESIGNER_FIELDS(target)
};

namespace LookAtExtends {

inline LookAt& AddLookAt(engine::Object& object, engine::Object& target) {
    LookAt& look = object.Add<LookAt>();
    look.target = target;
    return look;
}

inline void RemoveLookAt(engine::Object& object) {
    // An object without a LookAt is left as it is.
    if (engine::Ref<LookAt> look = object.Get<LookAt>()) look->Remove();
}

}  // namespace LookAtExtends
