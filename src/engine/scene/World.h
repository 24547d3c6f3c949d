#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// The scene graph's bookkeeping, for engine code only: the roots of the scenes, the lists of behaviours that have
/// frame hooks, and what waits for the end of the frame to be destroyed.
class World {
public:
    /// Runs OnCreate of every behaviour in the tree that has not had it, parents first and in file order, and then
    /// OnEnable of those that are running. Loaders call it once, when a whole tree is built and its references linked.
    static void WakeTree(Object& top);

    /// A new, empty scene root: an inactive object that is no one's child and that Object::Parent() never returns.
    /// Objects built under it get OnCreate from WakeTree but no OnEnable until ActivateScene.
    static Object& CreateSceneRoot(std::string name);
    static void ActivateScene(Object& root);
};

}  // namespace engine
