/*
 * Listens to its button only while enabled; a click flips the flag, swaps the looks and then calls
 * the owner's callback.
 */
#include "core/ui/SwitchableButton.h"

void SwitchableButton::OnEnable() {
    if (button) button->OnClick.Add(this, &SwitchableButton::Button_OnClick);
}

void SwitchableButton::OnDisable() {
    if (button) button->OnClick.Remove(this, &SwitchableButton::Button_OnClick);
}

void SwitchableButton::Initialize(bool active, std::function<void(bool)> onClick) {
    // Sets the starting state without calling the callback, which only clicks do.
    isActive = active;
    onClickAction = std::move(onClick);
    Refresh();
}

void SwitchableButton::Button_OnClick() {
    isActive = !isActive;
    Refresh();
    if (onClickAction) onClickAction(isActive);
}

void SwitchableButton::Refresh() {
    if (enabledRoot) enabledRoot->SetActive(isActive);
    if (disabledRoot) disabledRoot->SetActive(!isActive);
}
