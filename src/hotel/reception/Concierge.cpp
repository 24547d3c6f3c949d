#include "hotel/reception/Concierge.h"

#include "characters/camera/CameraController.h"
#include "characters/staff/StaffBubble.h"
#include "core/ui/Bubble.h"
#include "hotel/parts/IPlayerCharacter.h"

// The player's receptionist is never hired, so it learns what it is when it is made.
void Concierge::OnCreate() {
    isPlayer = static_cast<bool>(GetObject().InChildren<IPlayerCharacter>(engine::Search::IncludeInactive));
}

void Concierge::Initialize(const ConciergeUpgradeSpeedData& /*data*/) {
    isFree = true;
    isPlayer = static_cast<bool>(GetObject().InChildren<IPlayerCharacter>(engine::Search::IncludeInactive));
    StaffBubble::Show(bubble, GetObject());
}
