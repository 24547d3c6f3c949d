/*
 * Tweens the object's scale to the pressed size on pointer down and to the released size on
 * pointer up or exit, each new tween replacing the one before.
 */
#include "core/ui/ButtonScaleBehaviour.h"

#include "engine/tween/Tweens.h"

namespace Modules::UiKit {

void ButtonScaleBehaviour::OnPointerDown(const engine::PointerEvent& /*event*/) {
    ScaleTo(pointerDownScale, pointerDownDuration, pointerDownEase);
}

void ButtonScaleBehaviour::OnPointerUp(const engine::PointerEvent& /*event*/) {
    ScaleTo(pointerUpScale, pointerUpDuration, pointerUpEase);
}

void ButtonScaleBehaviour::OnPointerExit(const engine::PointerEvent& /*event*/) {
    ScaleTo(pointerUpScale, pointerUpDuration, pointerUpEase);
}

void ButtonScaleBehaviour::OnDestroy() { engine::Tweens::Kill(GetObject()); }

void ButtonScaleBehaviour::ScaleTo(engine::Vec2 scale, float duration, engine::Ease ease) {
    // Kills first, so that a quick release does not leave two tweens fighting over the scale.
    engine::Tweens::Kill(GetObject());
    engine::Tweens::Scale(GetObject(), engine::Vec3{scale.x, scale.y, scale.x}, duration).SetEase(ease).SetRealTime();
}

}  // namespace Modules::UiKit
