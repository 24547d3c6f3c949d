/*
 * Turns two states, pressed and interactable, into the look of an image. Pointer events change the
 * pressed flag and then call Refresh, while a click goes through Press, which asks again whether
 * the button is interactable at that moment. Refresh works the look out afresh from the current
 * state, so calling it repeatedly does no harm.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::OnCreate() {
    if (!image) image = Get<Image>();
}

void Button::OnDisable() {
    pressed = false;
    Refresh();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::Above(GetObject()).interactable; }

void Button::SetInteractable(bool value) {
    interactable = value;
    // Without this, a button disabled while held would look pressed when enabled again.
    if (!value) pressed = false;
    Refresh();
}

void Button::Press() {
    if (IsInteractable()) OnClick();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    pressed = IsInteractable();
    Refresh();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    Refresh();
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    pressed = false;
    Refresh();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Press(); }

void Button::Refresh() {
    if (!image) return;
    const bool usable = IsInteractable();
    // Disabled wins over pressed. Where no sprite is set for the state, an empty one clears the
    // override and only the tint shows.
    const SpriteAsset* swap = !usable ? &disabledSprite : pressed ? &pressedSprite : nullptr;
    image->SetOverrideSprite(swap && *swap ? *swap : SpriteAsset{});
    image->SetTint(!usable ? disabledColor : pressed ? pressedColor : normalColor);
}

}  // namespace engine
