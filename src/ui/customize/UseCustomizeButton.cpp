/*
 * Switches the label and its shadow between the two texts, and the shadow between two colours,
 * after the base class has handled the change.
 */
#include "ui/customize/UseCustomizeButton.h"

void UseCustomizeButton::State_onChangeState(ButtonState prevState, ButtonState newState) {
    // Other states stop here, before the base handler, and so leave the button's look as it was.
    if (newState != ButtonState::Active && newState != ButtonState::Inactive) return;
    SimpleButton::State_onChangeState(prevState, newState);
    const bool active = newState == ButtonState::Active;
    const std::string text(active ? kUse : kUsing);
    if (label) label->SetText(text);
    if (shadowlabel) {
        shadowlabel->SetText(text);
        shadowlabel->SetColor(active ? activeShadowColor : inactiveShadowColor);
    }
}
