/*
 * Adds up frame time until the delay is reached, then announces and destroys once.
 */
#include "core/effects/AutoDestroyable.h"

void AutoDestroyable::OnFrame() {
    if (released) return;
    currentTimer += engine::Time::Delta();
    if (currentTimer < destroyDelay) return;
    // Set before the event, so further frames do nothing.
    released = true;
    OnDestroyEvent(*this);
    GetObject().Destroy();
}
