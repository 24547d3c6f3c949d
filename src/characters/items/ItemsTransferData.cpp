/*
 * Finds an item kind's icon; the pointer returned leads into itemsIcons and lasts only while that
 * list stays unchanged.
 */
#include "characters/items/ItemsTransferData.h"

const engine::SpriteAsset* ItemsTransferData::GetItemIcon(TransferableItemType type) const {
    for (const ItemIconByType& entry : itemsIcons) {
        if (entry.type == type) return &entry.icon;
    }
    return nullptr;
}
