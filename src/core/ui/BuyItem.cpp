/*
 * Fills an entry's widgets and passes button clicks on to the callback given to Initialize; a
 * widget left unset is skipped.
 */
#include "core/ui/BuyItem.h"

void BuyItem::Initialize(int value, std::function<void(BuyItem&)> callback) {
    id = value;
    onClick = std::move(callback);
    if (button) button->onClick.Add(this, &BuyItem::Button_OnClick);
}

void BuyItem::SetName(const std::string& name) {
    if (nameText) nameText->SetText(name);
    // Both looks carry the name, so switching between them needs no new text.
    if (nameTextInactive) nameTextInactive->SetText(name);
}

void BuyItem::SetPrice(const std::string& price) {
    if (button) button->SetText(price);
}

void BuyItem::SetIcon(engine::SpriteAsset sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
}

void BuyItem::SetInteractableButton(bool value) {
    if (button) button->SetState(value ? SimpleButton::ButtonState::Active : SimpleButton::ButtonState::Inactive);
}
