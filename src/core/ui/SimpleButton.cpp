/*
 * Turns state changes into a sprite and clickability, and holds both subscriptions from OnCreate
 * to OnDestroy.
 */
#include "core/ui/SimpleButton.h"

void SimpleButton::OnCreate() {
    state.OnChangeState.Add(this, &SimpleButton::State_onChangeState);
    if (button) button->OnClick.Add(this, &SimpleButton::Button_OnClick);
    // Applies a state set before the subscription above, whose change went unheard. With None the
    // handler returns at once, which keeps the designed look.
    State_onChangeState(ButtonState::None, state.currentState);
}

void SimpleButton::OnDestroy() {
    state.OnChangeState.Remove(this, &SimpleButton::State_onChangeState);
    if (button) button->OnClick.Remove(this, &SimpleButton::Button_OnClick);
}

void SimpleButton::State_onChangeState(ButtonState /*prevState*/, ButtonState newState) {
    if (newState != ButtonState::Active && newState != ButtonState::Inactive) return;
    const bool active = newState == ButtonState::Active;
    if (image) image->SetSprite(active ? activeStateSprite : deactiveStateSprite);
    if (button) button->SetInteractable(active);
}
