#pragma once

#include <string>

#include "characters/items/ItemsHolderBase.h"
#include "engine/assets/Template.h"

/// An endless source of one kind of item. While someone who takes from it stands there, it makes one item at a time,
/// each after the long pull interval, and hands it over; so the player, suppliers and waiters collect one by one.
class StorageShelf : public ItemsHolderBase {
public:
    /// The address of the template of an item kind.
    static std::string ItemPath(TransferableItemType type);

    void OnCreate() override;
    void OnFrame() override;
    bool TryGiveBoxes(ItemsHolderBase& receiver) override;
    void OnExitPileTrigger(ItemsHolderBase& holder) override;

    bool IsMakingItem() const { return currentTime > 0; }

private:
    engine::Task<> LoadItem();
    void MakeItem();
    /// An empty shelf offers again, so that a taker still standing there gets the next item made.
    void OfferAgain();

    engine::Template itemAsset;
    /// Seconds until the next item; -1 while none is being made.
    float currentTime = -1;
};
