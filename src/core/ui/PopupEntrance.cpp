/*
 * Puts the parts in their starting state at once and then starts tweens to the shown state, so a
 * delayed panel is already hidden while it waits.
 */
#include "core/ui/PopupEntrance.h"

#include "engine/ui/UiTweens.h"

void PopupEntrance::Play(const engine::Tracked& owner) const {
    namespace Tweens = engine::Tweens;
    if (background) {
        background->SetAlpha(0);
        Tweens::Fade(*background, backgroundAlpha, fadeDuration).SetRealTime().SetTarget(owner);
    }
    if (content) {
        // The current position is the target, so play this with the panel at rest: at y 0 with an
        // offset of 100 it starts at 100 and slides to 0.
        const engine::Vec2 shown = content->AnchoredPosition();
        content->SetAnchoredPosition(shown + engine::Vec2{0, contentOffset});
        engine::Tween slide = Tweens::MoveAnchored(*content, shown, contentShowDuration);
        slide.SetDelay(contentShowDelay).SetRealTime().SetTarget(owner);
        if (contentShowCurve) slide.SetEase(*contentShowCurve);
    }
    if (contentCanvasGroup) {
        contentCanvasGroup->SetAlpha(0);
        engine::Tween fade = Tweens::Fade(*contentCanvasGroup, 1, contentShowDuration);
        fade.SetDelay(contentShowDelay).SetRealTime().SetTarget(owner);
        if (fadeCurve) fade.SetEase(*fadeCurve);
    }
}
