/*
 * Gives an event's position and movement in canvas units, or in screen pixels when there is no
 * canvas.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/ui/Canvas.h"

namespace engine {

Vec2 PointerEvent::Position() const { return canvas ? canvas->FromScreen(screenPosition) : screenPosition; }

Vec2 PointerEvent::Delta() const { return canvas ? canvas->FromScreen(screenDelta) : screenDelta; }

}  // namespace engine
