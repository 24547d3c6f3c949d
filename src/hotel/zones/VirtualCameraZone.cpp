#include "hotel/zones/VirtualCameraZone.h"

#include "characters/camera/CameraController.h"

void VirtualCameraZone::StartActivate() {
    if (!virtualCamera) return;
    virtualCamera->SetActive(true);
    // The view follows whatever the hotel's own camera follows, the player as a rule.
    const engine::Ref<CameraController> controller = CameraController::Instance();
    if (!controller || !controller->VirtualCamera()) return;
    virtualCamera->follow = controller->VirtualCamera()->follow;
    virtualCamera->lookAt = controller->VirtualCamera()->lookAt;
}

void VirtualCameraZone::StopActivate() {
    if (virtualCamera) virtualCamera->SetActive(false);
}
