/*
 * Keeps the progress for InProcess even when no mask is set.
 */
#include "core/ui/Indicator.h"

void Indicator::SetProgress(float progress) {
    value = progress;
    if (RadialMask) RadialMask->SetFillAmount(progress);
}
