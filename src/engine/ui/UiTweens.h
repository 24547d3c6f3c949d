#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"

namespace engine::Tweens {

/// Slides an interface rectangle's anchored position. Its target is the rectangle, which it dies with.
inline Tween MoveAnchored(UiRect& rect, Vec2 to, float duration) {
    return To<Vec2>(
               rect, [&rect] { return rect.AnchoredPosition(); },
               [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, to, duration)
        .SetTarget(rect);
}

}  // namespace engine::Tweens
