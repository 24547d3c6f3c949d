/*
 * Brings up the splash picture and follows the first scene's load side by side, one coroutine
 * each, both started by Show. ShowSplash ends early when the file names no usable picture, and the
 * load goes on regardless. FollowLoad passes through three stages, one frame at a time: loading,
 * filling the bar, and unloading the launch scene.
 */
#include "platform/ui/QvLoading.h"

#include <algorithm>

#include "core/debug/Debug.h"
#include "engine/assets/Asset.h"
#include "engine/async/Wait.h"
#include "engine/base/Time.h"
#include "engine/ui/Sprite.h"
#include "platform/SDKManager.h"
#include "platform/ui/StreamingAssets.h"

namespace QV::UI {

namespace {

constexpr std::string_view kSceneFolder = "scenes";

}  // namespace

std::optional<std::string> QvLoading::SplashAddress(const std::string& name) {
    if (!StreamingAssets::IsPlainFileName(name)) return std::nullopt;
    std::string address = std::string(kSplashFolder) + name;
    if (!engine::AssetFiles::Exists(engine::SpriteAsset::kTextureFolder, address)) return std::nullopt;
    return address;
}

void QvLoading::Show(const ShowArgs& args) {
    if (args.empty()) throw std::invalid_argument("The loading item is shown with the scene to load");
    const std::string scene = TextArg(args).value_or("");
    ShowSplash();
    // Taken before the load begins, since this is the scene that FollowLoad unloads at the end.
    curScene = engine::Scenes::ActiveName();
    // Only logged: the load is still begun, and its failure is handled in FollowLoad.
    if (!engine::AssetFiles::Exists(kSceneFolder, scene)) Debug::LogError("There is no such scene : " + scene);
    FollowLoad(engine::Scenes::BeginLoad(scene, engine::Scenes::Mode::Additive));
}

engine::Task<> QvLoading::ShowSplash() {
    // the file is read as the platform would fetch it: never inside the call that asked
    co_await engine::NextLoads();
    const std::optional<std::string> name = StreamingAssets::ReadText(kSplashConfig);
    if (!name) co_return;
    const std::optional<std::string> address = SplashAddress(*name);
    if (!address) {
        Debug::Log("No splash picture for the splash file's name: " + *name);
        co_return;
    }
    if (!imgSplash) co_return;
    imgSplash->SetSprite(engine::SpriteAsset(*address));
    // without a picture the splash stays hidden and the designed background shows
    imgSplash->GetObject().SetActive(true);
}

// The shared pointer is taken by value so that the load outlives Show while this coroutine waits
// between frames.
engine::Task<> QvLoading::FollowLoad(std::shared_ptr<engine::SceneLoad> load) {
    bool unloadAsked = false;
    engine::Task<> unloading;
    for (;;) {
        const float step = engine::Time::RealDelta() * kBarSpeed;
        if (load->done.IsRunning()) {
            // Closes part of the gap: with a 0.1 s frame the step is 0.05, so a bar at 0 and a
            // load at 0.8 give 0.04. The cap at 1 stops a frame longer than two seconds from
            // overshooting.
            targetProgress += (load->progress - targetProgress) * std::min(step, 1.0f);
        } else if (!unloadAsked) {
            try {
                co_await load->done;
            } catch (const std::exception& error) {
                // the launch scene is all the player has left: keep it
                Debug::LogError("The first scene did not load: " + std::string(error.what()));
                co_return;
            }
            // Loaded, the bar grows evenly: from 0.6 it needs about 0.8 s to reach 1, and only
            // then is the old scene unloaded.
            targetProgress += step;
            if (targetProgress >= 1) {
                unloadAsked = true;
                unloading = engine::Scenes::Unload(curScene);
            }
        } else if (!unloading.IsRunning()) {
            SDKManager::HomeEvents();
            // the splash would cover the game for good
            GetObject().SetActive(false);
            co_return;
        }
        if (loadingBar) loadingBar->SetFillAmount(targetProgress);
        co_await engine::NextFrame();
    }
}

}  // namespace QV::UI
