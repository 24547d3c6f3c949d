/*
 * Keeps a single interface root across scenes, switches the touch layers and drives the
 * full-screen fade. The first root created takes the slot that Instance returns. Initialize leaves
 * the fade clear and switched off, ShowFade switches it on and darkens it, and HideFade clears it
 * and switches it off again.
 */
#include "core/ui/UIController.h"

#include "core/ui/TouchLayer.h"
#include "engine/tween/Tweens.h"

engine::Ref<UIController>& UIController::Slot() {
    static engine::Static<engine::Ref<UIController>> slot;
    return *slot;
}

engine::Ref<UIController> UIController::Instance() { return Slot(); }

void UIController::OnCreate() {
    if (Slot() && Slot().Get() != this) {
        GetObject().Destroy();
        return;
    }
    Slot() = this;
    GetObject().KeepAcrossScenes();
}

void UIController::OnDestroy() {
    // A duplicate also comes through here when it destroys itself, and must not empty the slot of
    // the root that stays.
    if (Slot().Get() == this) Slot() = nullptr;
}

void UIController::Initialize() {
    wasInitialized = true;
    if (touchBlocker) touchBlocker->SetActive(false);
    if (fade) {
        // Alpha 0 lets the first ShowFade start from clear.
        engine::Color color = fade->GetColor();
        color.a = 0;
        fade->SetColor(color);
        fade->GetObject().SetActive(false);
    }
    screenManager->Show(ScreenType::Loader, {}, true);
}

void UIController::FollowControll() {
    if (inputManager) inputManager->SetActive(true);
    if (inputManagerFree) inputManagerFree->SetActive(false);
}

void UIController::FreeControll() {
    if (inputManagerFree) inputManagerFree->SetActive(true);
    if (inputManager) inputManager->SetActive(false);
}

void UIController::SetTouchState(bool isEnabled) {
    if (!inputManager) return;
    for (const auto& behaviour : inputManager->Behaviours()) {
        // Only behaviours that implement TouchLayer are told; the flag is turned round, since
        // enabled means not blocked.
        if (auto* layer = dynamic_cast<TouchLayer*>(behaviour.get())) layer->SetTouchesBlocked(!isEnabled);
    }
}

engine::Tween UIController::FadeTo(float alpha, float duration) {
    // The tween gets its start from the image: a fade begun at alpha 0.4 goes on from 0.4 instead
    // of jumping to 0 or 1.
    engine::Image& image = *fade;
    return engine::Tweens::To<float>(
               *this, [&image] { return image.GetColor().a; },
               [&image](float value) {
                   engine::Color color = image.GetColor();
                   color.a = value;
                   image.SetColor(color);
               },
               alpha, duration)
        .SetRealTime()
        .BindTo(image);
}

void UIController::ShowFade(float timeShow, std::function<void()> shownAction) {
    // The object was left switched off, so it must come on before its alpha can be seen to change.
    // It stays on after the fade, covering the view until HideFade.
    fade->GetObject().SetActive(true);
    FadeTo(1, timeShow).OnComplete([shownAction = std::move(shownAction)] {
        if (shownAction) shownAction();
    });
}

void UIController::HideFade(float timeHide, std::function<void()> hideAction) {
    FadeTo(0, timeHide).OnComplete([this, hideAction = std::move(hideAction)] {
        // Switched off only once clear, and before the callback, which may thus start a new
        // ShowFade.
        fade->GetObject().SetActive(false);
        if (hideAction) hideAction();
    });
}
