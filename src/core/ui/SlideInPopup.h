#pragma once

#include "core/ui/PopupBase.h"
#include "engine/tween/Curve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

/// A popup whose world dims while its content slides down into place and fades in, and which fades out as a whole
/// when it closes. It answers its opener once: the first answer locks its buttons, so that a second tap during the
/// fade pays nothing twice.
class SlideInPopup : public PopupBase {
public:
    static constexpr float kHideFadeDuration = 0.4f;

    void OnShow() override;
    /// A second close during the fade would hand the popup back to its manager twice.
    void OnHide() override;

    bool WasAnswered() const { return answered; }

protected:
    /// False when an answer was given already; otherwise notes this one and stops every button of the popup.
    bool TryAnswer();

    /// How dark the world gets behind the popup: a share of the background's own alpha, which it fades in to.
    float dimAlpha = 1;
    float fadeDuration = 0;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::UiRect> content;
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    float contentOffset = 0;
    float contentShowDuration = 0;
    float contentShowDelay = 0;
    engine::Curve contentShowCurve;
    engine::Curve fadeCurve;

private:
    bool hiding = false;
    bool answered = false;
    /// The background's alpha as authored, read before the first fade; below 0 until then.
    float authoredDim = -1;

    DESIGNER_FIELDS_WITH(PopupBase, fadeDuration, background, content, contentCanvasGroup, contentOffset,
                         contentShowDuration, contentShowDelay, contentShowCurve, fadeCurve)
};
