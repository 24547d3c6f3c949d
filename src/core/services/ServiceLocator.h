#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/base/Static.h"

/// One service for each type, reached from anywhere. A slot keeps what was registered until it is unregistered, even
/// after the service was destroyed: Get then gives an empty handle, which callers that care test. The slots are
/// emptied when the application ends.
template <std::derived_from<engine::Tracked> T>
class ServiceLocator {
public:
    /// Throws when a T is registered already (even this one) or when there is none to register.
    static void Register(T* instance) {
        if (!instance) throw std::logic_error("Cant register null instance as service");
        Slot& slot = TheSlot();
        if (slot.registered) {
            throw std::logic_error("Cant register " + std::string(engine::TypeName<T>()) +
                                   " as service - type already registered");
        }
        slot.registered = true;
        slot.pointer = instance;
        slot.service = instance;
    }

    /// The registry owns a service that nothing else does.
    static void Register(std::unique_ptr<T> instance) {
        T* pointer = instance.get();
        Register(pointer);
        TheSlot().owned = std::move(instance);
    }

    /// With `instantiate`, a T made by its default constructor fills an empty slot first; a T without one is
    /// only ever registered by its owner.
    static engine::Ref<T> Get(bool instantiate = false) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (instantiate && !TheSlot().registered) Register(std::make_unique<T>());
        }
        return TheSlot().service;
    }

    static bool IsRegistered() { return TheSlot().registered; }

    /// Only the registered instance empties the slot.
    static void Unregister(const T* instance) {
        Slot& slot = TheSlot();
        if (!slot.registered || slot.pointer != instance) return;
        slot = Slot{};
    }

private:
    struct Slot {
        bool registered = false;
        /// Identity survives the service's death, so that a late Unregister still matches.
        const T* pointer = nullptr;
        engine::Ref<T> service;
        std::unique_ptr<T> owned;
    };

    static Slot& TheSlot() {
        static engine::Static<Slot> slot;
        return *slot;
    }
};
