/*
 * Waits a frame, then sets a square side: a 1000 by 2000 root and anchored y 300 give min(920,
 * 700) = 700.
 */
#include "platform/ui/NativeAutoAdapt.h"

#include <algorithm>

#include "engine/async/Wait.h"

engine::Task<> NativeAutoAdapt::Adapt() {
    co_await engine::NextFrame();
    if (!rect || !rootRect) co_return;
    const engine::Vec2 root = rootRect->Size();
    maxWidth = kWidthShare * root.x;
    maxHeight = root.y / 2 - rect->AnchoredPosition().y;
    const float side = std::min(maxWidth, maxHeight);
    rect->SetSize({side, side});
}
