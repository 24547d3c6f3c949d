#pragma once

#include "core/ui/LocalizedText.h"
#include "core/ui/SimpleButton.h"

/// A SimpleButton with a localised label over a shadow label whose colour follows the state.
class ButtonWithText : public SimpleButton {
public:
    void SetText(LocalizationKeys key);
    void SetText(const std::string& value);

protected:
    void State_onChangeState(ButtonState prevState, ButtonState newState) override;

private:
    engine::Ref<LocalizedText> text;
    engine::Ref<LocalizedText> shadowText;
    engine::Color activeShadowColor;
    engine::Color inactiveShadowColor;

    DESIGNER_FIELDS_WITH(SimpleButton, text, shadowText, activeShadowColor, inactiveShadowColor)
};
