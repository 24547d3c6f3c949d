#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"

namespace engine {

/// A scene load under way.
struct SceneLoad {
    /// 0.9 once the scene is built, 1 when it is running.
    float progress = 0;
    /// While false, the built scene is held back.
    bool allowActivation = true;
    Task<> done;
};

namespace Scenes {

enum class Mode { Single, Additive };

/// Loads a scene of assets/scenes on a later frame. A single load first unloads every other scene, and its scene
/// becomes the active one. A faulty file fails `done` and leaves the loaded scenes alone.
std::shared_ptr<SceneLoad> BeginLoad(std::string address, Mode mode = Mode::Single);
inline Task<> Load(std::string address, Mode mode = Mode::Single) { return BeginLoad(std::move(address), mode)->done; }
/// Does nothing when the scene is gone by then.
Task<> Unload(std::string name);

bool IsLoaded(std::string_view name);
/// The scene that takes objects made without a parent.
const std::string& ActiveName();
void SetActive(std::string_view name);

/// The top objects of all scenes, those kept across scenes first.
std::vector<Object*> TopObjects();
/// The first active object of that name.
Ref<Object> FindObject(std::string_view name);

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    for (Object* top : TopObjects()) {
        if (search == Search::ActiveOnly && !top->IsActive()) continue;
        if (Ref<T> found = top->InChildren<T>(search)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (Object* top : TopObjects()) {
        if (search == Search::ActiveOnly && !top->IsActive()) continue;
        for (const Ref<T>& found : top->AllInChildren<T>(search)) all.push_back(found);
    }
    return all;
}

}  // namespace Scenes
}  // namespace engine
