/*
 * Shows the attendant's speech bubble on enable and fires its serve trigger, if it has an
 * animator.
 */
#include "hotel/venues/Parker.h"

#include "characters/camera/CameraController.h"
#include "characters/staff/StaffBubble.h"
#include "core/ui/Bubble.h"

void Parker::OnEnable() { StaffBubble::Show(bubble, GetObject()); }

void Parker::SetCarServed() {
    if (animator) animator->SetTrigger(kServedTrigger);
}
