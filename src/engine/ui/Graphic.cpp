/*
 * Finds the UiRect beside a graphic, reporting its absence only once, and uses that rectangle's
 * canvas box as the default area for pointer hits.
 */
#include "engine/ui/Graphic.h"

namespace engine {

UiRect* Graphic::Rect() const {
    UiRect* rect = GetObject().Get<UiRect>().Get();
    if (!rect && !reportedNoRect) {
        reportedNoRect = true;
        Log::Error(fmt::format("{}: an interface picture needs a UiRect beside it", GetObject().Path()));
    }
    return rect;
}

bool Graphic::Hits(Vec2 point) const {
    const UiRect* rect = Rect();
    return rect && rect->CanvasBox().Contains(point);
}

}  // namespace engine
