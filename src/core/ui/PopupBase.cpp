#include "core/ui/PopupBase.h"

#include "core/ui/UiSeams.h"
#include "platform/SDKManager.h"

void PopupBase::OnShow() {
    UiItemBase::OnShow();
    if (QV::SDKManager::IsMiniVideoShowing()) {
        hasShowMiniVideo = true;
        QV::SDKManager::HideMiniVideo();
    }
}

void PopupBase::OnHide() {
    UiItemBase::OnHide();
    const auto& sessionStarted = UiSeams::SessionStarted();
    // The mini video belongs to the first screen only: once the player has touched it, it stays away.
    if (hasShowMiniVideo && !(sessionStarted && sessionStarted())) QV::SDKManager::ShowMiniVideo();
}
