/*
 * Runs the popup's entrance and exit as real-time tweens, so they play even while game time stands
 * still. OnShow starts the dimming, slide and fade together, and OnHide delays the base's close
 * until the fade out has ended.
 */
#include "core/ui/SlideInPopup.h"

#include "engine/ui/UiTweens.h"

void SlideInPopup::OnShow() {
    PopupBase::OnShow();
    namespace Tweens = engine::Tweens;
    if (background) {
        // Read once, since a later show would find the dimmed value: 0.8 with a dimAlpha of 0.5
        // fades to 0.4, and reading that again would give 0.2.
        if (authoredDim < 0) authoredDim = background->GetColor().a;
        background->SetAlpha(0);
        Tweens::Fade(*background, authoredDim * dimAlpha, fadeDuration).SetRealTime().SetTarget(*this);
    }
    if (content) {
        // The authored position is the target, so it is read before the content is offset.
        const engine::Vec2 shown = content->AnchoredPosition();
        content->SetAnchoredPosition(shown + engine::Vec2{0, contentOffset});
        Tweens::MoveAnchored(*content, shown, contentShowDuration)
            .SetDelay(contentShowDelay)
            .SetEase(contentShowCurve)
            .SetRealTime()
            .SetTarget(*this);
    }
    if (contentCanvasGroup) {
        contentCanvasGroup->SetAlpha(0);
        Tweens::Fade(*contentCanvasGroup, 1, contentShowDuration)
            .SetDelay(contentShowDelay)
            .SetEase(fadeCurve)
            .SetRealTime()
            .SetTarget(*this);
    }
}

void SlideInPopup::OnHide() {
    if (hiding) return;
    hiding = true;
    engine::CanvasGroup* group = CanvasGroup();
    // With nothing to fade, the popup closes at once.
    if (!group) {
        PopupBase::OnHide();
        return;
    }
    group->SetInteractable(false);
    engine::Tweens::Fade(*group, 0, kHideFadeDuration).SetRealTime().SetTarget(*this).OnComplete([this] {
        PopupBase::OnHide();
    });
}

bool SlideInPopup::TryAnswer() {
    if (answered) return false;
    answered = true;
    if (engine::CanvasGroup* group = CanvasGroup()) group->SetInteractable(false);
    return true;
}
