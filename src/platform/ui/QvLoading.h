#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "platform/ui/QvItems.h"

namespace QV::UI {

/// The launch screen's hand-over to the game: a splash that a distribution picks by a file, and a bar that follows
/// the additive load of the first scene at half speed, then runs full before the launch scene goes.
class QvLoading : public QvItems {
public:
    static constexpr std::string_view kSplashConfig = "SplashConfig.txt";
    /// Below the textures: the pictures a splash file may name.
    static constexpr std::string_view kSplashFolder = "splash/";
    /// Of the distance to the load's progress, and of the bar once loaded, per real second.
    static constexpr float kBarSpeed = 0.5f;

    /// The first argument is the scene to load; anything but text counts as no name. At least one must be given.
    void Show(const ShowArgs& args) override;

    float TargetProgress() const { return targetProgress; }

    /// The splash picture's address for the name in the splash file; none when the name leads out of its folder
    /// or names no picture.
    static std::optional<std::string> SplashAddress(const std::string& name);

private:
    engine::Task<> ShowSplash();
    engine::Task<> FollowLoad(std::shared_ptr<engine::SceneLoad> load);

    float targetProgress = 0;
    std::string curScene;
    engine::Ref<engine::Image> imgSplash;
    engine::Ref<engine::Image> loadingBar;

    DESIGNER_FIELDS_WITH(QvItems, imgSplash, loadingBar)
};

}  // namespace QV::UI
