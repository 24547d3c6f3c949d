/*
 * Fills a card from its info, taking the first text row of the matching type and clearing the name
 * when there is none.
 */
#include "ui/stars/NewItemSlot.h"

#include <algorithm>

void NewItemSlot::Initialize(const ItemSlotInfo& info) {
    const auto row =
        std::ranges::find_if(texts, [&info](const TextByItemType& text) { return text.type == info.type; });
    if (itemName) {
        if (row != texts.end()) {
            itemName->SetValue(row->key);
        } else {
            itemName->SetValue(std::string());
        }
    }
    if (icon && info.icon) icon->SetSprite(info.icon);
}
