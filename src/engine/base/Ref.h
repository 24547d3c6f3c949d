#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/base/TypeName.h"

namespace engine {

/// Tells whether a Tracked object is still there. Empty, and so not alive, by default.
class Lifeline {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    static constinit const std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
};

/// Base of everything that can be the target of a Ref, or own event handlers, routines and tweens.
/// Scene objects and behaviours are; a plain service derives from it to join in. A copy has an identity of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { CutLifeline(); }

    Lifeline GetLifeline() const { return lifeline; }

protected:
    void CutLifeline();

private:
    Lifeline lifeline;
};

[[noreturn]] void ThrowEmptyRef(std::string_view type);

/// A handle that turns empty when its target is destroyed. Using an empty one throws.
/// T may be forward-declared wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* pointer) : target(pointer), lifeline(pointer ? pointer->GetLifeline() : Lifeline{}) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), lifeline(other.GetLifeline()) {}

    explicit operator bool() const { return lifeline.IsAlive(); }
    T* operator->() const {
        if (!lifeline.IsAlive()) ThrowEmptyRef(TypeName<T>());
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Null when empty. Never keep the pointer beyond the frame.
    T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
    Lifeline GetLifeline() const { return lifeline; }

    /// The same target as another type; empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.target = dynamic_cast<U*>(Get());
        if (result.target) result.lifeline = lifeline;
        return result;
    }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Lifeline lifeline;
};

/// Wraps a callback so that it does nothing, and returns a default value, once `owner` is gone.
template <class Callback>
auto Guarded(const Tracked* owner, Callback callback) {
    return [life = owner->GetLifeline(), callback = std::move(callback)](
               auto&&... args) mutable -> decltype(callback(std::forward<decltype(args)>(args)...)) {
        using Result = decltype(callback(std::forward<decltype(args)>(args)...));
        return life.IsAlive() ? callback(std::forward<decltype(args)>(args)...) : Result();
    };
}

}  // namespace engine
