#pragma once

#include <string>
#include <vector>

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

    // What the application and the scene loader call.

    /// Made and ended with the application; an initial scene is active.
    static void Begin();
    /// Disables every object, then destroys them all.
    static void End();
    static bool IsRunning() { return state != nullptr; }

    /// The roots of the activated scenes, in the order of loading; the root of the kept objects is not among them.
    static const std::vector<Object*>& LoadedScenes();
    static Object& KeptRoot();
    /// Where objects made without a parent go; a new empty scene when none is loaded.
    static Object& ActiveScene();
    static void SetActiveScene(Object& root);
    /// Disables everything in the scene, then destroys it, at once. Call it only between hooks.
    static void Unload(Object& root);
    /// Destroys a root that CreateSceneRoot made and that was never activated, at once.
    static void Discard(Object& root);

    enum class FrameHook { FixedStep, Frame, LateFrame };
    static void RunStarts();
    static void Run(FrameHook hook);
    /// Ends what was destroyed or removed this frame.
    static void DestroyPending();

private:
    friend class Object;
    friend class Behaviour;

    struct State;
    static State* state;
    static State& Get();

    static void Listen(Behaviour& behaviour);
    static void Unlisten(Behaviour& behaviour);
    static void QueueStart(Behaviour& behaviour);
    static void QueueDestroy(Object& object);
    static void QueueRemove(Behaviour& behaviour);
    /// Disables every object of the tree for good, and then runs OnDestroy of every behaviour in it.
    static void Dismantle(const std::vector<Object*>& tops);
    /// Frees unlinked trees and removed behaviours, once no frame list holds them any more.
    static void Free(const std::vector<Object*>& tops, std::vector<std::unique_ptr<Behaviour>> removed = {});
    static void Compact();
};

}  // namespace engine
