#pragma once

#include <functional>

#include "core/ui/PopupManager.h"
#include "core/ui/ScreenManager.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class TouchLayer;

/// The one persistent root of the 2D interface: the two touch layers, the screen and popup managers, and a
/// full-screen fade. A second root destroys itself.
class UIController : public engine::Behaviour {
public:
    static engine::Ref<UIController> Instance();

    void OnCreate() override;
    void OnDestroy() override;

    /// Once, by the boot: puts the fade away and shows the Loader.
    void Initialize();
    bool WasInitialized() const { return wasInitialized; }

    /// Follow view: the touch steers the player.
    void FollowControll();
    /// Free view: the touch pans the camera.
    void FreeControll();
    /// Blocks the follow layer, or unblocks it; blocking lets go of a held touch.
    void SetTouchState(bool isEnabled);

    /// Real time; the callbacks run only while the root exists.
    void ShowFade(float timeShow, std::function<void()> shownAction = {});
    void HideFade(float timeHide, std::function<void()> hideAction = {});

    engine::Object* InputManager() const { return inputManager.Get(); }
    engine::Object* InputManagerFree() const { return inputManagerFree.Get(); }
    PopupManager& Popups() const { return *popupManager; }
    ScreenManager& Screens() const { return *screenManager; }
    engine::Object* UiCamera() const { return uiCamera.Get(); }

private:
    static engine::Ref<UIController>& Slot();
    engine::Tween FadeTo(float alpha, float duration);

    /// The touch layers' objects; their TouchLayer behaviour comes with the touch input.
    engine::Ref<engine::Object> inputManager;
    engine::Ref<engine::Object> inputManagerFree;
    engine::Ref<PopupManager> popupManager;
    engine::Ref<ScreenManager> screenManager;
    engine::Ref<engine::Object> uiCamera;
    engine::Ref<engine::Object> touchBlocker;
    engine::Ref<engine::Image> fade;

    bool wasInitialized = false;

    DESIGNER_FIELDS(inputManager, inputManagerFree, popupManager, screenManager, uiCamera, touchBlocker, fade)
};
