/*
 * Passes a text to the label and its shadow alike, and recolours the shadow when the button's
 * state changes; either label may be absent.
 */
#include "core/ui/ButtonWithText.h"

void ButtonWithText::SetText(LocalizationKeys key) {
    if (text) text->SetValue(key);
    if (shadowText) shadowText->SetValue(key);
}

void ButtonWithText::SetText(const std::string& value) {
    if (text) text->SetValue(value);
    if (shadowText) shadowText->SetValue(value);
}

void ButtonWithText::State_onChangeState(ButtonState prevState, ButtonState newState) {
    SimpleButton::State_onChangeState(prevState, newState);
    if (!shadowText) return;
    // States other than these two leave the shadow's colour as it was.
    if (newState == ButtonState::Inactive) shadowText->SetColor(inactiveShadowColor);
    if (newState == ButtonState::Active) shadowText->SetColor(activeShadowColor);
}
