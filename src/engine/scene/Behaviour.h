#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;
class Object;

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// A piece of logic attached to a scene object. What a hook throws is logged, and the frame goes on.
class Behaviour : public Tracked {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    /// Inside instantiation or the scene load, on inactive objects too, with all references linked, parents first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds the behaviour running, and before its other frame hooks.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// After everything that goes with this behaviour was disabled, and while all of it can still be reached.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The object's world transform went stale; not called again until somebody has read it. For engine systems that
    /// keep a list of what moved: the hook must only take note, and neither read nor change the scene.
    virtual void OnMoved() {}

    Object& GetObject() const { return *object; }
    /// Shorthands for the object's.
    const std::string& Name() const;
    Vec3 Position() const;
    Vec3 Forward() const;
    void SetActive(bool active);

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object: true between OnEnable and OnDisable.
    bool IsRunning() const { return running; }
    bool HasTriggerStay() const { return hooks & kTriggerStay; }
    /// Takes this behaviour off its object at the end of the frame.
    void Remove();

    /// Shorthands for the object's searches.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> InParents() const;
    template <class T>
    Ref<T> InChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> AllInChildren(Search search = Search::ActiveOnly) const;

private:
    friend class Object;
    friend class World;

    enum Hook : std::uint8_t { kFixedStep = 1, kFrame = 2, kLateFrame = 4, kTriggerStay = 8, kMoved = 16 };

    /// A hook counts as present unless T plainly inherits the empty one.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using Empty = void (Behaviour::*)();
        using EmptyStay = void (Behaviour::*)(Collider&);
        return (requires { requires std::same_as<decltype(&T::OnFixedStep), Empty>; } ? 0 : kFixedStep) |
               (requires { requires std::same_as<decltype(&T::OnFrame), Empty>; } ? 0 : kFrame) |
               (requires { requires std::same_as<decltype(&T::OnLateFrame), Empty>; } ? 0 : kLateFrame) |
               (requires { requires std::same_as<decltype(&T::OnTriggerStay), EmptyStay>; } ? 0 : kTriggerStay) |
               (requires { requires std::same_as<decltype(&T::OnMoved), Empty>; } ? 0 : kMoved);
    }

    void Create();
    void SyncRunning();
    /// Runs a hook; what it throws is logged under the hook's name.
    void Call(void (Behaviour::*hook)(), std::string_view name);

    Object* object = nullptr;
    std::uint8_t hooks = 0;
    /// The frame lists that should visit it, and those that still hold it: they let go only between frames.
    std::uint8_t listedFor = 0;
    std::uint8_t presentIn = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool dying = false;  ///< removal is due at the end of the frame
    bool ended = false;  ///< OnDisable and OnDestroy are over; it never runs again
};

}  // namespace engine

#include "engine/scene/Object.h"
