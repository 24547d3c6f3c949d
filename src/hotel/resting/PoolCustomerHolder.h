#pragma once

#include "characters/items/CharacterItemsHolder.h"

/// What a rest venue's guest carries when it should carry another kind than the shelf holds: each item it takes
/// from the venue's shelf becomes one of its own kind as it leaves the shelf, as a single towel taken off a stack.
class PoolCustomerHolder : public CharacterItemsHolder {
public:
    void OnCreate() override;

protected:
    ItemToCarry* GetNewItem() override;

private:
    engine::Task<> LoadItem();

    TransferableItemType producedItemType = TransferableItemType::TowelSingle;
    engine::Template itemAsset;

    DESIGNER_FIELDS_WITH(CharacterItemsHolder, producedItemType)
};
