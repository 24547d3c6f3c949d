#pragma once

#include <string>

#include "engine/base/Static.h"
#include "engine/scene/Scenes.h"

namespace tzk {

/// A component that makes itself on first use: Instance adopts the T of a scene object named after the type, or
/// makes that object.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T& Instance() {
        engine::Ref<T>& slot = Slot();
        if (slot) return *slot;
        const std::string name = ObjectName();
        if (engine::Ref<engine::Object> found = engine::Scenes::FindObject(name)) slot = found->Get<T>();
        if (!slot) slot = engine::Object::Create(name).Add<T>();
        slot->Init();
        return *slot;
    }

    virtual void Init() {}
    virtual void Build() {}

protected:
    /// The type's name with its namespaces, as the object is called.
    static std::string ObjectName() {
        std::string_view name = __PRETTY_FUNCTION__;
        name.remove_prefix(name.find("T = ") + 4);
        return std::string(name.substr(0, name.find_first_of(";]")));
    }

private:
    friend T;
    Singleton() = default;

    static engine::Ref<T>& Slot() {
        static engine::Static<engine::Ref<T>> slot;
        return *slot;
    }
};

}  // namespace tzk
