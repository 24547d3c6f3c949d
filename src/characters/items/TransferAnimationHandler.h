#pragma once

#include <functional>

#include "characters/items/ItemsTransferData.h"
#include "engine/Engine.h"

class ItemToCarry;

/// Pulls the items of one transfer into its holder, one every interval, and flies each into the holder's stack:
/// across with one ease, and up either straight or in an arc. The holder hears when an item takes off and lands.
class TransferAnimationHandler : public engine::Behaviour {
public:
    using ItemAction = std::function<void(ItemToCarry&)>;
    using NewItem = std::function<ItemToCarry*()>;
    using Position = std::function<engine::Vec3(ItemToCarry&)>;

    void OnFrame() override;

    /// Starts a transfer and pulls its first item at once; a transfer that finds none ends before this returns.
    void Initialize(NewItem getNewItem, Position getPositionAction, ItemAction itemFlightStartAction,
                    engine::Object& spawnRoot, ItemAction boxFlightFinishAction, float addDelay, bool useYCurve,
                    const ItemsTransferData& data);
    /// No more pulls; items in the air still land.
    void StopBoxesFlight();

    bool IsProcessingItem() const { return isProcessingItem; }

    /// A pull found no item.
    engine::Event<> OnItemsEnded;

private:
    /// The holder takes the item over before it moves.
    void Fly(ItemToCarry& item);

    /// Negative while idle. A frame's overshoot is dropped, so that pulls are whole frames apart.
    float currentItemWaitTime = -1;
    engine::Ref<engine::Object> spawnRoot;
    ItemAction itemFlightStartAction;
    ItemAction itemFlightFinishAction;
    Position getPositionAction;
    NewItem getNewitem;
    float addDelay = 0;
    ItemsTransferData transferData;
    bool useYCurve = false;
    bool isProcessingItem = false;
};
