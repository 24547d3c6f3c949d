#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/LocalizedText.h"
#include "engine/Engine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

class GameEventSystem;

/// The kinds of offer badge that the HUD tells apart.
NAMED_ENUM(NotificationType, None = 0, Vip = 1);

/// The HUD badge of an offer: it slides in from the screen edge it is anchored to, shows an optional countdown and
/// a bar whose colour follows the fill, bounces when the time runs low, runs its owner's action when pressed and
/// slides out on request.
class NotificationWithTimer : public engine::Behaviour {
public:
    /// The bar takes `color` once its fill is at `percent` (0..1) or below.
    struct ColorByFillProgress {
        engine::Color color;
        float percent = 0;

        DESIGNER_FIELDS(color, percent)
    };

    static constexpr float kColorChangeDuration = 0.25f;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Binds the badge and slides it in. A `progressColor` of (0, 0, 0, 0) keeps the bar's colour.
    void Initialize(GameEventSystem* gameEvents, std::function<float()> getProgress,
                    std::function<std::string()> getTime, std::function<void()> clicked, bool showCountdown,
                    engine::SpriteAsset iconSprite, engine::Color progressColor);
    /// Slides the badge out; OnDeinitialize follows when it has gone.
    void Deinitialize();

    NotificationType Type() const { return type; }

    engine::Event<NotificationWithTimer&> OnDeinitialize;

private:
    void UpdateProgress();
    void UpdateColor(float progress);
    void SetBouncing(bool value);
    void Button_OnClick();

    engine::Ref<engine::Image> icon;
    engine::Ref<LocalizedText> timerText;
    engine::Ref<engine::Image> progressBar;
    NotificationType type = NotificationType::None;
    engine::Ref<engine::Button> button;
    bool changeProgressBarColor = false;
    std::vector<ColorByFillProgress> colorSettings;
    bool useBounceOnTimeEnd = false;
    /// The bounce: the object swells by `bounceScale` and back once every `bouncePeriod` seconds.
    engine::Ref<engine::Object> bounceRoot;
    float bounceScale = 0.12f;
    float bouncePeriod = 0.8f;
    engine::Ref<engine::UiRect> animationRoot;
    float appearTime = 0.3f;
    engine::Curve appearCurve;
    engine::Ref<engine::Object> timerBack;

    GameEventSystem* events = nullptr;
    engine::Vec2 hiddenButtonPosition{0};
    engine::Vec2 shownButtonPosition{0};
    std::function<float()> getProgressFunc;
    std::function<std::string()> getTimeFunc;
    std::function<void()> onClicked;
    engine::Tween changeColorTween;
    engine::Tween bounceTween;
    bool showCD = false;

    DESIGNER_FIELDS(icon, timerText, progressBar, type, button, changeProgressBarColor, colorSettings,
                    useBounceOnTimeEnd, bounceRoot, bounceScale, bouncePeriod, animationRoot, appearTime, appearCurve,
                    timerBack)
};
