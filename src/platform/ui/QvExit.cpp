/*
 * Runs the exit question as a pause of the game. Show either hands over to the platform's own
 * page, leaving isActive false, or opens the pause once; Hide undoes the same steps. isActive is
 * shared by all instances, so a second Show while one is open does nothing.
 */
#include "platform/ui/QvExit.h"

#include "platform/SDKManager.h"
#include "platform/ui/PauseDialog.h"

namespace QV::UI {

void QvExit::Init() {
    if (btnSure) btnSure->OnClick.Add(this, &QvExit::Quit);
    if (btnCancel) btnCancel->OnClick.Add(this, &QvExit::Hide);
    if (btnClose) btnClose->OnClick.Add(this, &QvExit::Hide);
    canvasGroup = Get<engine::CanvasGroup>();
}

void QvExit::Show(const ShowArgs& /*args*/) {
    if (SDKManager::IsSuppportExit()) {
        SDKManager::OpenExit();
        return;
    }
    if (*isActive) return;
    *isActive = true;
    PauseDialog::Open(GetObject(), canvasGroup.Get());
    // Read before the mini video is hidden, so that Hide brings back only one that was showing.
    hasShownMiniVideo = SDKManager::IsMiniVideoShowing();
    if (hasShownMiniVideo) SDKManager::HideMiniVideo();
    SDKManager::ShowNativeAd();
    SDKManager::ShowInterstitial(std::string(kInterstitial));
}

void QvExit::Hide() {
    // a second close would give back a time scale that was never taken
    if (!*isActive) return;
    *isActive = false;
    PauseDialog::Close(GetObject(), canvasGroup.Get());
    if (hasShownMiniVideo) SDKManager::ShowMiniVideo();
    SDKManager::HideNativeAd();
}

void QvExit::Quit() { PauseDialog::Quit(); }

}  // namespace QV::UI
