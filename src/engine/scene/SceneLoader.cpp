/*
 * Queues scene loads and unloads and carries them out when Process runs, unloads first. Advance
 * takes a load through its stages: build the scene under a new root, wait while activation is held
 * back, then activate it and complete the task. A load that is held back stays in the list and is
 * tried again at each Process.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/assets/SceneFile.h"
#include "engine/scene/World.h"

namespace engine::detail {

namespace {

constexpr float kBuiltProgress = 0.9f;
constexpr float kRunningProgress = 1;

/// A scene is named by the last part of its address.
std::string SceneNameOf(std::string_view address) {
    // "menus/Main" gives "Main"; an address without a slash is the name itself.
    const auto slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

Object* FindLoaded(std::string_view name) {
    for (Object* root : World::LoadedScenes()) {
        if (root->Name() == name) return root;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoader::BeginLoad(std::string address, Scenes::Mode mode) {
    auto entry = std::make_unique<Load>();
    entry->load = std::make_shared<SceneLoad>();
    entry->load->done = entry->completion.GetTask();
    entry->address = std::move(address);
    entry->mode = mode;
    // Shared with the caller, who watches `progress` and sets `allowActivation` on the same object
    // that Advance uses. Copied before `entry` is moved away.
    auto load = entry->load;
    loads.push_back(std::move(entry));
    return load;
}

Task<> SceneLoader::Unload(std::string name) {
    Completion<> completion;
    unloads.push_back({std::move(name), completion});
    return completion.GetTask();
}

void SceneLoader::Process() {
    // What the hooks and awaiters below ask for waits for the next frame.
    const std::vector<Unloading> dueUnloads = std::move(unloads);
    unloads.clear();
    for (const Unloading& unload : dueUnloads) {
        if (Object* root = FindLoaded(unload.name)) World::Unload(*root);
        // Completes even when no scene of that name is loaded, so a waiting caller always goes on.
        unload.completion.Complete();
    }
    // The count is fixed before the loop, so a load requested by a hook waits its turn. Such a
    // request may grow the list, but each Load lives in its own allocation and the reference below
    // stays good.
    const std::size_t due = loads.size();
    for (std::size_t i = 0; i < due; ++i) {
        Load& load = *loads[i];
        load.over = Advance(load);
    }
    std::erase_if(loads, [](const std::unique_ptr<Load>& load) { return load->over; });
}

bool SceneLoader::Advance(Load& load) {
    // A root means an earlier pass built the scene, so a load that was held back goes straight to
    // the activation check.
    if (!load.root) {
        Object& root = World::CreateSceneRoot(SceneNameOf(load.address));
        try {
            BuildScene(load.address, root);
        } catch (...) {
            // Nothing has been unloaded yet at this point, so only the half-built scene goes and
            // the game keeps the scenes it had.
            World::Discard(root);
            load.completion.Fail(std::current_exception());
            return true;
        }
        load.root = &root;
        load.load->progress = kBuiltProgress;
    }
    if (!load.load->allowActivation) return false;
    if (load.mode == Scenes::Mode::Single) {
        // Made active first, so that what the old scenes make as they end lands in the new one.
        World::SetActiveScene(*load.root);
        // Loops over a copy, so that unloading may change the list of scenes.
        for (Object* other : std::vector<Object*>(World::LoadedScenes())) World::Unload(*other);
    }
    World::ActivateScene(*load.root);
    load.load->progress = kRunningProgress;
    load.completion.Complete();
    return true;
}

}  // namespace engine::detail
