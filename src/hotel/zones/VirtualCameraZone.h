#pragma once

#include "engine/camera/VirtualCamera.h"
#include "hotel/zones/ActivateZone.h"

/// A zone that switches to its own view of the player while somebody stands in it; it never fills.
class VirtualCameraZone : public ActivateZone {
public:
    void StartActivate() override;
    void StopActivate() override;

private:
    engine::Ref<engine::VirtualCamera> virtualCamera;

    DESIGNER_FIELDS_WITH(ActivateZone, virtualCamera)
};
