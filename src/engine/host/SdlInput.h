#pragma once

#include "engine/base/Math.h"

union SDL_Event;

namespace engine {

/// Hands the window's pointer, wheel and key events to Input; false for an event of another kind.
///
/// Input wants screen pixels from the bottom left corner with y up. The window reports the mouse in window units from
/// the top left, which a high-density screen scales into more pixels: a mouse at window unit (x, y) is at the middle
/// of its pixel, ((x + 0.5) * sx, drawable height - (y + 0.5) * sy), with s = drawable size / window size. A finger
/// comes as a fraction of the window, (u, v) from the top left, and is at (u * drawable width, (1 - v) * drawable
/// height).
bool ForwardToInput(const SDL_Event& event, Vec2 windowSize, Vec2 drawableSize);

}  // namespace engine
