#pragma once

#include "core/reactive/State.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

/// An image button with two looks: active (its normal picture, clickable) and inactive (greyed, not clickable). It
/// shows its designed look until its owner first sets a state, and reports clicks with itself.
class SimpleButton : public engine::Behaviour {
public:
    NESTED_ENUM(ButtonState, None = 0, Active = 1, Inactive = 2);

    void OnCreate() override;
    void OnDestroy() override;

    /// Changes the look only when the state changes.
    void SetState(ButtonState value) { state.SetState(value); }
    ButtonState GetState() const { return state.currentState; }
    engine::Button* GetButton() const { return button.Get(); }

    engine::Event<SimpleButton&> onClick;

protected:
    virtual void State_onChangeState(ButtonState prevState, ButtonState newState);
    virtual void OnClick() { onClick(*this); }

    engine::Ref<engine::Image> image;
    engine::SpriteAsset activeStateSprite;
    engine::SpriteAsset deactiveStateSprite;
    engine::Ref<engine::Button> button;
    /// For buttons built on this one: a group to fade, and a first use that costs nothing.
    engine::Ref<engine::CanvasGroup> btnCanvasGroup;
    bool isFree = false;

private:
    void Button_OnClick() { OnClick(); }

    State<ButtonState> state;

    DESIGNER_FIELDS(image, activeStateSprite, deactiveStateSprite, button, btnCanvasGroup, isFree)
};
