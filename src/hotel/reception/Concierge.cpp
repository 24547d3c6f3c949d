#include "hotel/reception/Concierge.h"

#include "characters/camera/CameraController.h"
#include "core/ui/Bubble.h"
#include "hotel/parts/IPlayerCharacter.h"

// The player's receptionist is never hired, so it learns what it is when it is made.
void Concierge::OnCreate() {
    isPlayer = static_cast<bool>(GetObject().InChildren<IPlayerCharacter>(engine::Search::IncludeInactive));
}

void Concierge::Initialize(const ConciergeUpgradeSpeedData& /*data*/) {
    isFree = true;
    isPlayer = static_cast<bool>(GetObject().InChildren<IPlayerCharacter>(engine::Search::IncludeInactive));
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
