#include "hotel/venues/Parker.h"

#include "characters/camera/CameraController.h"
#include "core/ui/Bubble.h"

void Parker::OnEnable() {
    if (!bubble) {
        Bubble& made = engine::Template(std::string(kBubbleAddress)).Instantiate<Bubble>({.parent = &GetObject()});
        made.GetObject().SetLocalPosition(kBubbleOffset);
        made.GetObject().SetActive(false);
        bubble = made;
    }
    const engine::Ref<CameraController> cameras = CameraController::Instance();
    const engine::Ref<engine::Camera> camera = cameras ? cameras->Camera() : nullptr;
    if (camera) bubble->ShowStaffBubbles(GetObject(), camera->GetObject());
}

void Parker::SetCarServed() {
    if (animator) animator->SetTrigger(kServedTrigger);
}
