#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

/// A node of the scene: a name, a transform, children and behaviours. Nothing is freed before the end of the frame, so
/// a plain reference is good within a call; whatever is kept longer is a Ref.
class Object final : public Tracked {
public:
    /// A new active object under `parent`, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    Object(const Object&) = delete;
    ~Object() override;

    /// Disables and destroys the object and its children at the end of the frame.
    void Destroy();
    /// True inside a destroyed object too, unless it was moved out of it in time.
    bool IsBeingDestroyed() const;
    /// Moves the object to the top of a scene that is never unloaded.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;
    const std::string& SceneName() const;

    // Activity

    /// Runs the enable or disable hooks at once.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// Active, and so are all its parents.
    bool IsActive() const { return active; }

    // Hierarchy

    enum class Keep { World, Local };

    /// Null at the top of a scene.
    Object* Parent() const { return parent && !parent->isScene ? parent : nullptr; }
    /// Becomes the last child of `newParent`; null means the top of the object's scene.
    void SetParent(Object* newParent, Keep keep = Keep::World);
    /// Copy the list before a loop that adds children or changes their parents.
    const std::vector<Object*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsInside(const Object& ancestor) const;
    /// By child names joined with '/'.
    Ref<Object> Find(std::string_view path) const;
    /// The first of that name at any depth, active or not.
    Ref<Object> FindDeep(std::string_view wanted) const;
    /// Changes whenever any object is made, destroyed, switched, reordered or given another parent.
    static std::uint64_t HierarchyVersion();

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3{value}); }
    /// Local position zero, no rotation, scale one.
    void ResetLocal();

    const Mat4& WorldMatrix() const {
        if (stale) Refresh();
        return worldMatrix;
    }
    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const {
        if (stale) Refresh();
        return worldRotation;
    }
    /// The product of the scales from the top down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Zero leaves the facing alone.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3{WorldMatrix() * Vec4{localPoint, 1}}; }
    /// An axis of scale 0 gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Behaviours

    /// Attaches a new T and runs its OnCreate, and its OnEnable when the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T& behaviour = Attach<T>(std::forward<Args>(args)...);
        Wake(behaviour);
        return behaviour;
    }
    /// Attaches a T without running a hook: for loaders, which wake a whole tree once it is linked.
    template <class T, class... Args>
    T& Attach(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), Behaviour::HooksOf<T>()));
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    /// The searches begin with this object. T may be any base class or interface of a behaviour.
    template <class T>
    Ref<T> Get() const {
        for (const auto& behaviour : behaviours) {
            if (dynamic_cast<T*>(behaviour.get())) return Ref<Behaviour>(*behaviour).As<T>();
        }
        return {};
    }
    template <class T>
    Ref<T> InParents() const {
        for (const Object* at = this; at; at = at->parent) {
            if (Ref<T> found = at->Get<T>()) return found;
        }
        return {};
    }
    template <class T>
    Ref<T> InChildren(Search search = Search::ActiveOnly) const {
        const auto found = Collect(&Is<T>, search, 1);
        return found.empty() ? Ref<T>{} : Ref<Behaviour>(found[0]).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> AllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (Behaviour* found : Collect(&Is<T>, search)) all.push_back(Ref<Behaviour>(found).As<T>());
        return all;
    }

private:
    friend class World;

    using Filter = bool (*)(const Behaviour&);
    template <class T>
    static bool Is(const Behaviour& behaviour) {
        return dynamic_cast<const T*>(&behaviour) != nullptr;
    }

    explicit Object(std::string name) : name(std::move(name)) {}

    std::vector<Behaviour*> Collect(Filter filter, Search search, std::size_t limit = SIZE_MAX) const;
    Behaviour& Adopt(std::unique_ptr<Behaviour> behaviour, std::uint8_t hooks);
    static void Wake(Behaviour& behaviour);
    /// The scene root above the object, or its outermost ancestor when it is in no scene.
    const Object& Top() const;
    /// Moves the object under `newParent` (never null), keeping its local or its world transform.
    void MoveUnder(Object& newParent, Keep keep);
    void Link(Object* newParent);
    void Unlink();
    void SyncActive();
    void Invalidate();
    void Refresh() const;

    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = kNoRotation;
    Quat localRotation = kNoRotation;
    Vec3 localPosition{0};
    Vec3 localScale{1};
    Object* parent = nullptr;
    std::vector<Object*> children;  ///< owned
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    std::string name;
    mutable bool stale = true;
    bool watchesMoves = false;
    bool activeSelf = true;
    bool active = true;
    bool isScene = false;
    bool doomed = false;
    bool dismantling = false;  ///< inactive for good: its destruction has begun
};

inline const std::string& Behaviour::Name() const { return object->Name(); }
inline Vec3 Behaviour::Position() const { return object->Position(); }
inline Vec3 Behaviour::Forward() const { return object->Forward(); }
inline void Behaviour::SetActive(bool active) { object->SetActive(active); }

template <class T>
Ref<T> Behaviour::Get() const {
    return object->Get<T>();
}
template <class T>
Ref<T> Behaviour::InParents() const {
    return object->InParents<T>();
}
template <class T>
Ref<T> Behaviour::InChildren(Search search) const {
    return object->InChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> Behaviour::AllInChildren(Search search) const {
    return object->AllInChildren<T>(search);
}

}  // namespace engine
