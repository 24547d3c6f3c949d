#include "platform/ui/PauseDialog.h"

#include "core/time/TimerManager.h"
#include "engine/scene/Application.h"
#include "platform/SDKManager.h"

namespace QV::UI {

namespace {

void SetShown(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace

void PauseDialog::Open(engine::Object& dialog, engine::CanvasGroup* group) {
    dialog.SetActive(true);
    dialog.SetLocalScale(1);
    SetShown(group, true);
    TimerManager::Instance().ChangeTimeScale(0);
}

void PauseDialog::Close(engine::Object& dialog, engine::CanvasGroup* group) {
    SetShown(group, false);
    dialog.SetActive(false);
    TimerManager::Instance().RecoveryTimeScale();
}

void PauseDialog::Quit() {
    // without a platform there is nobody to ask, and the player still has to be able to leave
    if (SDKManager::Live())
        SDKManager::ApplicationQuit();
    else
        engine::Application::Current().RequestQuit();
}

}  // namespace QV::UI
