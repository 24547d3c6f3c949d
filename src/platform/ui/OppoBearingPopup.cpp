#include "platform/ui/OppoBearingPopup.h"

#include "core/debug/Debug.h"
#include "core/ui/PopupEntrance.h"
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
    if (iconSize.x <= 0) return {side, side};
    const float ratio = iconSize.y / iconSize.x;
    return side * ratio > side ? engine::Vec2{side / ratio, side} : engine::Vec2{side, side * ratio};
}

void OppoBearingPopup::Initialize(const PopupData& data) {
    PopupBase::Initialize(data);
    const auto* own = dynamic_cast<const OppoBearingPopupData*>(&data);
    if (!own) {
        Debug::LogError("OppoBearingPopup needs an OppoBearingPopupData", this);
        return;
    }
    popupData = *own;
    if (const engine::Sprite* sprite = popupData.icon.Get(); sprite && imgRect)
        imgRect->SetSize(FitIcon(sprite->size, imgWidthDefault));
    if (imgIcon) imgIcon->SetSprite(popupData.icon);
}

void OppoBearingPopup::OnShow() {
    PopupBase::OnShow();
    PopupEntrance{.background = background.Get(),
                  .fadeDuration = fadeDuration,
                  .content = content.Get(),
                  .contentCanvasGroup = contentCanvasGroup.Get(),
                  .contentOffset = contentOffset,
                  .contentShowDuration = contentShowDuration,
                  .contentShowDelay = contentShowDelay,
                  .contentShowCurve = &contentShowCurve,
                  .fadeCurve = &fadeCurve}
        .Play(*this);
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
    if (popupData.closeAction) popupData.closeAction();
}
