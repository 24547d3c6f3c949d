#pragma once

#include <functional>

#include "engine/Engine.h"
#include "engine/ui/Button.h"

/// An on and off switch: exactly one of its two looks shows, and each click flips it and reports the new state.
class SwitchableButton : public engine::Behaviour {
public:
    void OnCreate() override { button = Get<engine::Button>(); }
    void OnEnable() override;
    void OnDisable() override;

    void Initialize(bool active, std::function<void(bool)> onClick);
    bool IsActive() const { return isActive; }

private:
    void Button_OnClick();
    void Refresh();

    engine::Ref<engine::Object> enabledRoot;
    engine::Ref<engine::Object> disabledRoot;

    engine::Ref<engine::Button> button;
    bool isActive = false;
    std::function<void(bool)> onClickAction;

    DESIGNER_FIELDS(enabledRoot, disabledRoot)
};
