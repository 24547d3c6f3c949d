#pragma once

#include <string>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/assets/TypeRegistry.h"

namespace engine::detail {

/// Makes objects from expanded descriptions in two passes, as references need every object of the tree to exist:
/// Fill makes the objects and attaches their behaviours, Link reads the fields. Nothing is woken.
class ObjectBuilder {
public:
    /// Where trees are made before they are known to be sound, and where prototypes live: a scene root that is never
    /// activated, so nothing under it runs.
    static Object& Hidden();

    /// Moves a finished tree out of the hidden root to the end of `parent`'s children, or to the top of the active
    /// scene when `parent` is null.
    static void Hand(Object& top, Object* parent);

    void Fill(Object& object, const Node& description);
    /// Paths starting with '/' start among `tops`.
    void Link(std::vector<Object*> tops);

private:
    struct Pending {
        Behaviour* behaviour;
        const TypeRegistry::BehaviourType* type;
        Node fields;
    };

    void AddBehaviour(Object& object, const Node& entry);

    std::vector<Pending> pending;
};

/// Destroys the tree when a build goes wrong before it was handed over.
class BuildGuard {
public:
    BuildGuard() = default;
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;
    ~BuildGuard() {
        for (Object* top : tops) top->Destroy();
    }
    Object& Add(Object& top) {
        tops.push_back(&top);
        return top;
    }
    const std::vector<Object*>& Tops() const { return tops; }
    /// Hands the tree over: from here on it is the caller's.
    void Release() { tops.clear(); }

private:
    std::vector<Object*> tops;
};

}  // namespace engine::detail
