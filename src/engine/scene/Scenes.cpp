/*
 * Gives game code its access to scenes as free functions. Loads and unloads are handed to the
 * SceneLoader service and take effect later in the frame order, while the queries read the World's
 * present state. A scene just requested is therefore not yet reported as loaded.
 */
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine::Scenes {

std::shared_ptr<SceneLoad> BeginLoad(std::string address, Mode mode) {
    return Service<detail::SceneLoader>().BeginLoad(std::move(address), mode);
}

Task<> Unload(std::string name) { return Service<detail::SceneLoader>().Unload(std::move(name)); }

bool IsLoaded(std::string_view name) {
    for (const Object* root : World::LoadedScenes()) {
        if (root->Name() == name) return true;
    }
    return false;
}

const std::string& ActiveName() { return World::ActiveScene().Name(); }

// The first loaded scene of that name is taken. When there is none, the active scene stays as it
// was and the error is logged.
void SetActive(std::string_view name) {
    for (Object* root : World::LoadedScenes()) {
        if (root->Name() != name) continue;
        World::SetActiveScene(*root);
        return;
    }
    Log::Error(fmt::format("No loaded scene is called {}", name));
}

std::vector<Object*> TopObjects() {
    // A copy, so callers may add or move top objects while they loop over the result.
    std::vector<Object*> tops = World::KeptRoot().Children();
    for (const Object* root : World::LoadedScenes()) {
        tops.insert(tops.end(), root->Children().begin(), root->Children().end());
    }
    return tops;
}

Ref<Object> FindObject(std::string_view name) {
    // A top object of that name wins over a deeper one in an earlier scene.
    const std::vector<Object*> tops = TopObjects();
    for (Object* top : tops) {
        if (top->IsActive() && top->Name() == name) return top;
    }
    // Searches each top object's tree to its end before the next, parents before children and
    // siblings in order.
    for (Object* top : tops) {
        std::vector<Object*> pending{top};
        while (!pending.empty()) {
            Object* at = pending.back();
            pending.pop_back();
            // Leaves out the whole subtree, since nothing below an inactive object is active.
            if (!at->IsActive()) continue;
            if (at->Name() == name) return at;
            pending.insert(pending.end(), at->Children().rbegin(), at->Children().rend());
        }
    }
    return {};
}

}  // namespace engine::Scenes
