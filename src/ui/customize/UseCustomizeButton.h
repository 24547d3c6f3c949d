#pragma once

#include "core/ui/SimpleButton.h"
#include "engine/ui/Label.h"

/// The use button of a customisation card: "Use" while it can be pressed, "Using" while its item is in use.
class UseCustomizeButton : public SimpleButton {
public:
    static constexpr std::string_view kUse = "Use";
    static constexpr std::string_view kUsing = "Using";

protected:
    void State_onChangeState(ButtonState prevState, ButtonState newState) override;

private:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> shadowlabel;
    engine::Color activeShadowColor;
    engine::Color inactiveShadowColor;

    DESIGNER_FIELDS_WITH(SimpleButton, label, shadowlabel, activeShadowColor, inactiveShadowColor)
};
