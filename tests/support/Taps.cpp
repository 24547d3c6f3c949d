/*
 * Finds the screen point of an interface object and plays a one-finger tap there through injected
 * input.
 */
#include "support/Taps.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr std::int64_t kFinger = 0;

}  // namespace

engine::Vec2 ScreenPointOf(const engine::Object& object) {
    const engine::Ref<engine::UiRect> rect = object.Get<engine::UiRect>();
    if (!rect) throw std::logic_error(object.Path() + " has no rectangle to tap");
    const engine::Canvas* canvas = rect->RootCanvas();
    const engine::Vec2 centre = rect->CanvasBox().Center();
    // Without a root canvas the centre is used as the screen point unchanged.
    return canvas ? canvas->ToScreen(centre) : centre;
}

void Tap(Sandbox& sandbox, const engine::Object& object) {
    // Taken once, so the release lands where the press did even if the object moves in between.
    const engine::Vec2 point = ScreenPointOf(object);
    engine::Input::InjectPress(kFinger, point);
    sandbox.RunFrames();
    engine::Input::InjectRelease(kFinger, point);
    sandbox.RunFrames();
}
