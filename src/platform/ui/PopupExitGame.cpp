/*
 * Leaves the exit question to the platform where it has its own dialog, and otherwise opens this
 * one through PauseDialog, with a static flag pairing each opening with one close.
 */
#include "platform/ui/PopupExitGame.h"

#include "platform/SDKManager.h"
#include "platform/ui/PauseDialog.h"

namespace QV::UI {

void PopupExitGame::OnCreate() {
    if (btnSure) btnSure->OnClick.Add(this, &PopupExitGame::QuitGame);
    if (btnCancel) btnCancel->OnClick.Add(this, &PopupExitGame::Hide);
    if (btnClose) btnClose->OnClick.Add(this, &PopupExitGame::Hide);
    canvasGroup = Get<engine::CanvasGroup>();
}

void PopupExitGame::Show() {
    if (SDKManager::IsSuppportExit()) {
        SDKManager::OpenExit();
        return;
    }
    // A repeated call stops here, so game time is stopped and the interstitial requested once per
    // opening.
    if (*isActive) return;
    *isActive = true;
    PauseDialog::Open(GetObject(), canvasGroup.Get());
    SDKManager::HideNativeAd();
    SDKManager::HideMiniVideo();
    SDKManager::ShowInterstitial(std::string(kInterstitial));
}

void PopupExitGame::Hide() {
    // Without an opening there is no remembered time scale to give back.
    if (!*isActive) return;
    *isActive = false;
    PauseDialog::Close(GetObject(), canvasGroup.Get());
}

void PopupExitGame::QuitGame() { PauseDialog::Quit(); }

}  // namespace QV::UI
