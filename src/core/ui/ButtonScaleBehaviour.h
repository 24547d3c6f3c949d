#pragma once

#include "engine/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerHandler.h"

namespace Modules::UiKit {

/// Squeezes its object while pressed and springs it back on release, in real time. A scale (x, y) is applied as
/// (x, y, x).
class ButtonScaleBehaviour : public engine::Behaviour, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnDestroy() override;

private:
    void ScaleTo(engine::Vec2 scale, float duration, engine::Ease ease);

    engine::Ease pointerDownEase = engine::Ease::OutSine;
    float pointerDownDuration = 0.15f;
    engine::Vec2 pointerDownScale{0.9f, 0.9f};
    engine::Ease pointerUpEase = engine::Ease::OutElastic;
    float pointerUpDuration = 0.5f;
    engine::Vec2 pointerUpScale{1, 1};

    DESIGNER_FIELDS(pointerDownEase, pointerDownDuration, pointerDownScale, pointerUpEase, pointerUpDuration,
                    pointerUpScale)
};

}  // namespace Modules::UiKit
