/*
 * A pause longer than ResetTime restarts the count; the tap that reaches RequiredTapCount presses
 * and clears it.
 */
#include "core/ui/MultiClickButton.h"

void MultiClickButton::OnPointerClick(const engine::PointerEvent& /*event*/) {
    const double now = engine::Time::RealNow();
    if (now - lastTap > ResetTime) tapCount = 0;
    lastTap = now;
    if (++tapCount < RequiredTapCount) return;
    tapCount = 0;
    Press();
}
