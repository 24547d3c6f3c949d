/*
 * Fills a zone's bubble with its score goal, pins it to the followed object, and scales it in and
 * out. OnHide puts off the base class's OnHide until the shrink ends.
 */
#include "ui/popups/ClosedZonePopup.h"

#include "core/debug/Debug.h"
#include "engine/tween/Tweens.h"

void ClosedZonePopup::Initialize(const PopupData& data) {
    PopupBase::Initialize(data);
    const auto* own = dynamic_cast<const ClosedZonePopupData*>(&data);
    if (!own) {
        Debug::LogError("ClosedZonePopup needs a ClosedZonePopupData", this);
        return;
    }
    if (pin) {
        pin->SetTarget(own->followTarget);
        pin->SetCamera(own->ingameCamera);
        // Follow comes after the target and camera are set, so it works with the new ones.
        pin->Follow();
    }
    if (starsAmountText)
        starsAmountText->SetValue(LocalizationKeys::zone_lock_req, LocalizedText::IntParams{own->scoreGoal});
    if (starsNumberText) starsNumberText->SetValue(std::to_string(own->scoreGoal));
}

void ClosedZonePopup::OnShow() {
    PopupBase::OnShow();
    if (!animationRoot) return;
    animationRoot->SetLocalScale(0);
    engine::Tweens::Scale(*animationRoot, 1, showDuration).SetEase(showEase).SetRealTime().SetTarget(*this);
}

void ClosedZonePopup::OnHide() {
    if (hiding) return;
    hiding = true;
    if (!animationRoot) {
        PopupBase::OnHide();
        return;
    }
    // The show tween has this popup as its target, so this stops it before the shrink drives the
    // same scale.
    engine::Tweens::Kill(*this);
    engine::Tweens::Scale(*animationRoot, 0, hideDuration)
        .SetEase(engine::Ease::Linear)
        .SetRealTime()
        .SetTarget(*this)
        .OnComplete([this] { PopupBase::OnHide(); });
}
