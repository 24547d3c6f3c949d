/*
 * Switches the room's lights from a button and keeps the label in step; a press and a direct call
 * both end in Toggle.
 */
#include "app/demo/LightSwitchDemo.h"

namespace {

constexpr std::string_view kSpeedParameter = "Speed";

}  // namespace

void LightSwitchDemo::OnStart() {
    if (walker) walker->SetFloat(kSpeedParameter, walkSpeed);
    ShowState();
}

void LightSwitchDemo::OnEnable() {
    // Paired with the Remove in OnDisable, so that enabling again does not subscribe twice.
    if (button) button->OnClick.Add(this, &LightSwitchDemo::Button_OnClick);
}

void LightSwitchDemo::OnDisable() {
    if (button) button->OnClick.Remove(this, &LightSwitchDemo::Button_OnClick);
}

void LightSwitchDemo::Toggle() {
    if (!lights) {
        engine::Log::Error("LightSwitchDemo: no room lights to switch");
        return;
    }
    lights->lit = !lights->lit;
    if (click) click->Play();
    ShowState();
}

void LightSwitchDemo::ShowState() {
    // While the lights are lit the label shows darkText, since the next press puts them out.
    if (label && lights) label->SetText(lights->lit ? darkText : litText);
}
