#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Scenes.h"

namespace engine::detail {

/// Carries out scene loads and unloads at the point of the frame where finished loads are handed out, never inside
/// the call that asks for them. Reached as Service<SceneLoader>().
class SceneLoader {
public:
    std::shared_ptr<SceneLoad> BeginLoad(std::string address, Scenes::Mode mode);
    Task<> Unload(std::string name);
    /// Called once a frame by the application.
    void Process();

private:
    struct Load {
        std::shared_ptr<SceneLoad> load;
        std::string address;
        Scenes::Mode mode;
        Completion<> completion;
        Object* root = nullptr;  ///< once built
        bool over = false;
    };
    struct Unloading {
        std::string name;
        Completion<> completion;
    };

    bool Advance(Load& load);

    std::vector<std::unique_ptr<Load>> loads;
    std::vector<Unloading> unloads;
};

}  // namespace engine::detail
