/*
 * Drives an offer badge on the HUD from callbacks that its owner supplies. Initialize stores them,
 * works out a shown and a hidden position and slides the badge in; from then on each frame pulls
 * the progress and the time text, if the countdown is wanted. The fill picks the bar's colour, and
 * a colour change late in the countdown also starts the bounce. Deinitialize slides the badge back
 * and raises OnDeinitialize at the end, so the owner should wait for that event before it disposes
 * of the badge.
 */
#include "offers/NotificationWithTimer.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void NotificationWithTimer::OnEnable() {
    if (button) button->OnClick.Add(this, &NotificationWithTimer::Button_OnClick);
}

void NotificationWithTimer::OnDisable() {
    if (button) button->OnClick.Remove(this, &NotificationWithTimer::Button_OnClick);
}

void NotificationWithTimer::Initialize(GameEventSystem* gameEvents, std::function<float()> getProgress,
                                       std::function<std::string()> getTime, std::function<void()> clicked,
                                       bool showCountdown, engine::SpriteAsset iconSprite,
                                       engine::Color progressColor) {
    getProgressFunc = std::move(getProgress);
    getTimeFunc = std::move(getTime);
    events = gameEvents;
    onClicked = std::move(clicked);
    showCD = showCountdown;
    // A badge that is bound again may still bounce from its last run.
    if (useBounceOnTimeEnd) SetBouncing(false);
    if (iconSprite && icon) icon->SetSprite(std::move(iconSprite));
    if (progressColor != engine::Color{0, 0, 0, 0} && progressBar) progressBar->SetColor(progressColor);
    if (timerBack) timerBack->SetActive(showCD);
    // Fills in the text and bar at once, so that the badge does not slide in with old values.
    if (showCD) UpdateProgress();

    if (!animationRoot) return;
    // Whatever stands now, mid-slide included, is where the badge shows; it hides past the edge it is anchored to.
    shownButtonPosition = animationRoot->AnchoredPosition();
    // The sign of x tells the edge. With a width of 120, a badge shown at x = -40 hides at +120,
    // and one shown at 40 hides at -120; an x of 0 counts as positive.
    const float side = shownButtonPosition.x < 0 ? -1.0f : 1.0f;
    hiddenButtonPosition = {-animationRoot->Size().x * side, shownButtonPosition.y};
    // A slide still running would go on moving the badge away from the position set next.
    engine::Tweens::Kill(*animationRoot);
    animationRoot->SetAnchoredPosition(hiddenButtonPosition);
    engine::Tweens::MoveAnchored(*animationRoot, shownButtonPosition, appearTime).SetEase(appearCurve).SetRealTime();
}

void NotificationWithTimer::Deinitialize() {
    // With nothing to slide, the event comes within this call and not after `appearTime`.
    if (!animationRoot) {
        OnDeinitialize(*this);
        return;
    }
    engine::Tweens::Kill(*animationRoot);
    engine::Tweens::MoveAnchored(*animationRoot, hiddenButtonPosition, appearTime)
        .SetEase(appearCurve)
        .SetRealTime()
        .OnComplete([this] { OnDeinitialize(*this); });
}

void NotificationWithTimer::OnFrame() {
    if (showCD) UpdateProgress();
}

void NotificationWithTimer::UpdateProgress() {
    if (timerText && getTimeFunc) timerText->SetValue(getTimeFunc());
    if (!progressBar || !getProgressFunc) return;
    const float progress = getProgressFunc();
    progressBar->SetFillAmount(progress);
    if (changeProgressBarColor) UpdateColor(progress);
}

void NotificationWithTimer::UpdateColor(float progress) {
    // One tint at a time: a threshold crossed during a tint is picked up by the first frame after
    // it ends.
    if (changeColorTween.IsActive()) return;
    // Takes the first setting whose threshold the fill still reaches, which needs the list in
    // descending order. With 0.6, 0.3 and 0, a fill of 0.45 gives the 0.3 colour and 0.25 gives
    // the last one.
    const auto reached = std::ranges::find_if(
        colorSettings, [progress](const ColorByFillProgress& setting) { return setting.percent <= progress; });
    if (reached == colorSettings.end() || progressBar->GetColor() == reached->color) return;
    changeColorTween = engine::Tweens::Tint(*progressBar, reached->color, kColorChangeDuration)
                           .SetRealTime()
                           .SetTarget(*this)
                           .OnComplete([this] { changeColorTween = {}; });
    // the list runs from the highest threshold down: below the second-to-last, time is running out
    if (useBounceOnTimeEnd && colorSettings.size() >= 2 && progress < colorSettings[colorSettings.size() - 2].percent)
        SetBouncing(true);
}

void NotificationWithTimer::SetBouncing(bool value) {
    if (!bounceRoot) return;
    // Killing the punch midway leaves the object at some swollen size, hence the reset of the
    // scale before anything else.
    bounceTween.Kill();
    bounceRoot->SetLocalScale(engine::Vec3{1});
    if (!value) return;
    bounceTween = engine::Tweens::PunchScale(*bounceRoot, engine::Vec3{bounceScale}, bouncePeriod, 1, 0)
                      .SetLoops(-1)
                      .SetRealTime();
}

void NotificationWithTimer::Button_OnClick() {
    if (onClicked) onClicked();
}
