#pragma once

#include "engine/base/Static.h"
#include "engine/scene/Behaviour.h"

namespace tzk {

/// A component of which the first to be created claims the one slot. Later ones are left alone, neither replacing
/// it nor removing themselves. The slot empties when its own instance is destroyed.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static engine::Ref<T> Instance() { return Slot(); }
    static void SetInstance(engine::Ref<T> instance) { Slot() = instance; }

    /// Subclasses that extend it call this first.
    void OnCreate() override {
        if (Slot()) return;
        Slot() = static_cast<T*>(this);
        Init();
    }

    virtual void Init() {}

private:
    friend T;
    MonoSingleton() = default;

    static engine::Ref<T>& Slot() {
        static engine::Static<engine::Ref<T>> slot;
        return *slot;
    }
};

}  // namespace tzk
