#include "core/ui/ExampleButton.h"

#include "engine/tween/Tweens.h"

void ExampleButton::OnCreate() {
    if (button) button->OnClick.Add(this, &ExampleButton::Button_OnClick);
}

void ExampleButton::OnDestroy() {
    if (button) button->OnClick.Remove(this, &ExampleButton::Button_OnClick);
}

void ExampleButton::SetSprite(engine::SpriteAsset src) {
    if (sprite) sprite->SetSprite(std::move(src));
}

void ExampleButton::Button_OnClick() {
    if (magnifireIcon) {
        // A shake started from the middle of another would leave the icon at a wrong size.
        engine::Tweens::Complete(magnifireIcon->GetObject());
        engine::Tweens::ShakeScale(magnifireIcon->GetObject(), kShakeSeconds, engine::Vec3{kShakeStrength},
                                   kShakeVibrato, kShakeRandomness)
            .SetRealTime()
            .BindTo(*this);
    }
    onClick(*this);
}
