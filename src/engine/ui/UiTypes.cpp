/*
 * Registers the interface's behaviours with the type registry in a single call; a behaviour
 * missing from the list is not registered here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace engine {

void AddUiTypes(TypeRegistry& types) {
    types.Add<UiRect, Canvas, CanvasGroup, ClipRect, Image, HitArea, Label, Button, Layout>();
}

}  // namespace engine
