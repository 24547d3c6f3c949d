/*
 * Creates a worker's bubble once, inactive, and starts its chatter on each call that finds a
 * camera.
 */
#include "characters/staff/StaffBubble.h"

#include "characters/camera/CameraController.h"
#include "core/ui/Bubble.h"

void StaffBubble::Show(engine::Ref<Bubble>& bubble, engine::Object& worker) {
    if (!bubble) {
        Bubble& made = engine::Template(std::string(kAddress)).Instantiate<Bubble>({.parent = &worker});
        made.GetObject().SetLocalPosition(kOffset);
        made.GetObject().SetActive(false);
        bubble = made;
    }
    // Without a camera the bubble stays made but unstarted; a later call can start it.
    const engine::Ref<CameraController> cameras = CameraController::Instance();
    const engine::Ref<engine::Camera> camera = cameras ? cameras->Camera() : nullptr;
    if (camera) bubble->ShowStaffBubbles(worker, camera->GetObject());
}
