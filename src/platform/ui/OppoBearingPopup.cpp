/*
 * Fills the popup from its opener's data, animates its entrance and leaves closing to the opener's
 * action. Enabling it also asks for the interstitial. Until Initialize has received the popup's
 * own data type, the button has no action to run. Hiding fades the whole popup first and completes
 * the base class's hide only when the fade ends.
 */
#include "platform/ui/OppoBearingPopup.h"

#include "core/debug/Debug.h"
#include "engine/ui/UiTweens.h"
#include "platform/SDKManager.h"

void OppoBearingPopup::OnEnable() {
    if (button) button->OnClick.Add(this, &OppoBearingPopup::OnClick);
    QV::SDKManager::ShowInterstitial(std::string(kInterstitial));
}

void OppoBearingPopup::OnDisable() {
    if (button) button->OnClick.Remove(this, &OppoBearingPopup::OnClick);
}

engine::Vec2 OppoBearingPopup::FitIcon(engine::Vec2 iconSize, float side) {
    // A width of zero or less would break the division below, so such an icon gets the full
    // square.
    if (iconSize.x <= 0) return {side, side};
    const float ratio = iconSize.y / iconSize.x;
    // With side 100, a 50 by 200 icon has ratio 4 and becomes 25 by 100, while a 200 by 50 one
    // becomes 100 by 25.
    return side * ratio > side ? engine::Vec2{side / ratio, side} : engine::Vec2{side, side * ratio};
}

void OppoBearingPopup::Initialize(const PopupData& data) {
    PopupBase::Initialize(data);
    const auto* own = dynamic_cast<const OppoBearingPopupData*>(&data);
    if (!own) {
        Debug::LogError("OppoBearingPopup needs an OppoBearingPopupData", this);
        return;
    }
    // Kept as a copy, because the button needs the close action long after this call's argument
    // may be gone.
    popupData = *own;
    if (const engine::Sprite* sprite = popupData.icon.Get(); sprite && imgRect)
        imgRect->SetSize(FitIcon(sprite->size, imgWidthDefault));
    if (imgIcon) imgIcon->SetSprite(popupData.icon);
}

void OppoBearingPopup::OnShow() {
    PopupBase::OnShow();
    namespace Tweens = engine::Tweens;
    if (background) {
        background->SetAlpha(0);
        Tweens::Fade(*background, 1, fadeDuration).SetRealTime();
    }
    if (content) {
        // The position found here is where the slide ends: the content is moved off by the offset
        // and then travels back.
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

void OppoBearingPopup::OnHide() {
    // A second close during the fade would hand the popup back to its manager twice.
    if (hiding) return;
    hiding = true;
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) {
        PopupBase::OnHide();
        return;
    }
    engine::Tweens::Fade(*group, 0, kHideFadeDuration).SetRealTime().SetTarget(*this).OnComplete([this] {
        PopupBase::OnHide();
    });
}

void OppoBearingPopup::OnClick() {
    // Calling an empty std::function would throw, so a popup opened without an action ignores the
    // click.
    if (popupData.closeAction) popupData.closeAction();
}
