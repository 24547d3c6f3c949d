#pragma once

#include <functional>

#include "core/ui/LoaderBarHandler.h"
#include "core/ui/ScreenBase.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Image.h"

/// The screen shown while the game starts and while it switches hotels: a splash that covers the display and the
/// loading bar. It stays in the UI root and is only switched on and off; its hide fills the bar, fades out, and
/// switches it off at the end.
class LoaderScreen : public ScreenBase {
public:
    /// The platform setting that names a splash picture in the streaming assets.
    static constexpr std::string_view kSplashSetting = "GameSplash";
    static constexpr std::string_view kStreamingFolder = "streaming";
    /// Below this the bar takes a moment to fill before the fade, so that the end of the loading can be seen.
    static constexpr float kSlowFillBelow = 0.95f;
    static constexpr float kSlowFillSeconds = 0.2f;

    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;

    /// Fades in unless `isImmediate`, then calls `onShown`; `onHidden` is called when the next hide has finished.
    void Initialize(bool isImmediate, std::function<void()> onShown, std::function<void()> onHidden = {});

    LoaderBarHandler& Bar() const { return *barHandler; }

private:
    void CoverDisplay();
    void Complete();
    void LoadSplash();

    engine::Ref<engine::Image> loaderImage;
    float fadeDuration = 0.3f;
    engine::Curve fadeCurve;
    engine::Ref<LoaderBarHandler> barHandler;

    std::function<void()> onHidden;
    float designedAlpha = 1;

    DESIGNER_FIELDS_WITH(ScreenBase, loaderImage, fadeDuration, fadeCurve, barHandler)
};
