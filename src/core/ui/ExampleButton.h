#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// The magnifier on a customisation item: a click shakes the magnifier and asks for a preview at once.
class ExampleButton : public engine::Behaviour {
public:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 1;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;

    void OnCreate() override;
    void OnDestroy() override;

    void SetSprite(engine::SpriteAsset src);

    engine::Event<ExampleButton&> onClick;

private:
    void Button_OnClick();

    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Image> magnifireIcon;
    engine::Ref<engine::Button> button;

    DESIGNER_FIELDS(sprite, magnifireIcon, button)
};
