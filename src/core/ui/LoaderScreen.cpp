/*
 * Runs the Loader from show to hide. OnShow undoes what the last hide left behind and restarts the
 * bar, Initialize optionally fades the screen in, and OnHide fills the bar, fades out and ends in
 * Complete. The tweens that fade or wait all have this screen as their target, so that a new show
 * can stop them together. The splash named by the platform replaces the designed picture once, at
 * the start.
 */
#include "core/ui/LoaderScreen.h"

#include <algorithm>
#include <filesystem>

#include "core/debug/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "platform/SDKManager.h"

void LoaderScreen::OnCreate() {
    // Read before any fade changes it, since OnShow restores this value.
    if (canvasGroup) designedAlpha = canvasGroup->Alpha();
}

void LoaderScreen::OnStart() { LoadSplash(); }

void LoaderScreen::LoadSplash() {
    std::string name;
    try {
        name = QV::SDKManager::GetConfigPultroValue(std::string(kSplashSetting));
    } catch (const std::exception&) {
        return;  // a platform without the setting keeps the designed picture
    }
    if (name.empty() || !loaderImage) return;
    // The extension is dropped for the lookup: "pictures/splash.svg" is sought as
    // "pictures/splash".
    const std::string address = std::filesystem::path(name).replace_extension().generic_string();
    if (!engine::AssetFiles::Exists(kStreamingFolder, address)) {
        Debug::LogError("The splash " + name + " is not in the streaming assets", this);
        return;
    }
    auto sprite = engine::Sprite::FromSvg(engine::AssetFiles::Locate(kStreamingFolder, address));
    if (!sprite || !sprite->texture) {
        Debug::LogError("The splash " + name + " cannot be read", this);
        return;
    }
    loaderImage->SetSprite(engine::SpriteAsset(std::move(sprite)));
    // The new picture may have other proportions, so the size is worked out again.
    CoverDisplay();
}

void LoaderScreen::OnShow() {
    ScreenBase::OnShow();
    // A hide still under way would switch off the Loader that is shown again now.
    engine::Tweens::Kill(*this);
    // The last hide faded it out.
    if (canvasGroup) canvasGroup->SetAlpha(designedAlpha);
    if (loaderImage) {
        loaderImage->GetObject().SetActive(true);
        loaderImage->SetColor(engine::Color{1, 1, 1, 1});
    }
    CoverDisplay();
    // The seam is read at every call, so a load state source set after the show is still picked
    // up.
    barHandler->Initialize([] {
        const auto& state = UiSeams::CurrentLoadState();
        return state ? state() : UiSeams::LoadState::None;
    });
}

void LoaderScreen::CoverDisplay() {
    const engine::Sprite* sprite = loaderImage ? loaderImage->GetSprite().Get() : nullptr;
    const engine::Ref<engine::Canvas> canvas = InParents<engine::Canvas>();
    if (!sprite || !canvas || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    const engine::Vec2 display = canvas->Size();
    // The larger ratio leaves no gaps and lets the picture overflow on the other axis. A 1000 by
    // 500 picture on a 1000 by 2000 display has ratios 1 and 4, and becomes 4000 by 2000.
    const float scale = std::max(display.x / sprite->size.x, display.y / sprite->size.y);
    loaderImage->Rect()->SetSize(sprite->size * scale);
}

// Call it after OnShow, which kills the tweens of this screen: a fade started earlier would be
// lost, and onShown with it.
void LoaderScreen::Initialize(bool isImmediate, std::function<void()> onShown, std::function<void()> hidden) {
    onHidden = std::move(hidden);
    if (isImmediate || !canvasGroup) {
        if (onShown) onShown();
        return;
    }
    canvasGroup->SetAlpha(0);
    engine::Tweens::Fade(*canvasGroup, 1, fadeDuration)
        .SetRealTime()
        .SetTarget(*this)
        .OnComplete([onShown = std::move(onShown)] {
            if (onShown) onShown();
        });
}

void LoaderScreen::OnHide() {
    const float time = barHandler->Percent() < kSlowFillBelow ? kSlowFillSeconds : 0;
    barHandler->ForceFillBar(time);
    // Waits exactly as long as the bar fills, so the fade begins with a full bar.
    engine::Tweens::After(*this, time,
                          [this] {
                              if (fadeDuration <= 0 || !canvasGroup) {
                                  Complete();
                                  return;
                              }
                              // Real time, like every interface animation: a paused game must not keep the Loader up.
                              engine::Tweens::Fade(*canvasGroup, 0, fadeDuration)
                                  .SetEase(fadeCurve)
                                  .SetRealTime()
                                  .SetTarget(*this)
                                  .OnComplete([this] { Complete(); });
                          })
        .SetRealTime()
        .SetTarget(*this);
}

void LoaderScreen::Complete() {
    if (onHidden) onHidden();
    // The base hide is held back until here, because the screen has to stay up through the fill
    // and the fade.
    ScreenBase::OnHide();
}
