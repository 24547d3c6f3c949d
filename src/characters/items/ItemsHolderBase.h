#pragma once

#include <functional>
#include <vector>

#include "characters/items/IItemsSession.h"
#include "characters/items/ItemsHolderType.h"
#include "characters/items/ItemsTransferData.h"
#include "characters/items/TransferableItemType.h"
#include "engine/Engine.h"

class ItemToCarry;
class ItemsHoldersInteractionHandler;
class TransferAnimationHandler;

/// Anything that keeps carried items: shelves, bins, cabins, tables and the stacks people carry. When a holder enters
/// another's trigger, the trigger's owner offers it all its items, and the newcomer pulls them one at a time from the
/// top, each flying into its stack. A holder has at most one partner at a time, and gives to the others it met in its
/// trigger once it is free. Owners steer it with a give rule, an accept rule and the kinds it gives to and takes from;
/// subclasses replace the virtual steps.
class ItemsHolderBase : public engine::Behaviour {
public:
    using Items = std::vector<engine::Ref<ItemToCarry>>;
    using GiveRule = std::function<bool(ItemsHolderType)>;
    using AcceptRule = std::function<bool(TransferableItemType)>;

    void OnCreate() override;
    /// Offers the items again to whoever waits in the trigger, while no transfer runs.
    void OnFrame() override;

    /// Before the holder receives: the session and the flight timings.
    virtual void Initialize(engine::Ref<IItemsSession> gameSession);
    /// Adopts items at once, without flight, events or mission progress: for restoring saved items.
    virtual void ForceAddItems(const Items& items);
    /// Offers every item to `receiver`; false when no transfer started. A receiver of a listed kind that cannot be
    /// served now is remembered and tried again while it stays in the trigger.
    virtual bool TryGiveBoxes(ItemsHolderBase& receiver);
    /// Starts pulling from `holder`, whose items are `allItems`; the first item leaves inside this call. The flags
    /// are not used.
    virtual bool TryAddBoxes(ItemsHolderBase& holder, const Items& allItems, bool useAnimation, bool isImmediate);
    /// Destroys every held item, without a count event.
    virtual void ClearItems();
    /// `holder` left this holder's trigger.
    virtual void OnExitPileTrigger(ItemsHolderBase& holder);

    void UpdateTypesToGetFrom(const std::vector<ItemsHolderType>& types) { canAddFromTypes = types; }
    void UpdateTypesToGiveTo(const std::vector<ItemsHolderType>& types) { canGiveToTypes = types; }

    ItemsHolderType HolderType() const { return holderType; }
    void SetHolderType(ItemsHolderType value) { holderType = value; }
    TransferableItemType ItemType() const { return itemType; }
    TransferableItemType PrefferedItemType() const { return itemType; }
    void SetPrefferedItemType(TransferableItemType value) { itemType = value; }
    engine::Ref<ItemsHoldersInteractionHandler> InteractionHandler() const { return interactionHandler; }
    const GiveRule& GiveCondition() const { return giveCondition; }
    void SetGiveCondition(GiveRule rule) { giveCondition = std::move(rule); }
    const AcceptRule& AdditemCondition() const { return additemCondition; }
    void SetAdditemCondition(AcceptRule rule) { additemCondition = std::move(rule); }
    const Items& CurrentItems() const { return currentItems; }
    engine::Ref<engine::Object> ItemsRoot() const { return itemsRoot; }
    ItemsHolderType LastHolderType() const { return lastHolderType; }
    void SetLastHolderType(ItemsHolderType value) { lastHolderType = value; }
    bool HasItemsInTransition() const;
    int CurrentBoxesCount() const { return static_cast<int>(currentItems.size()); }
    /// The transfer partner: the giver while receiving, the receiver while giving.
    engine::Ref<ItemsHolderBase> Partner() const { return currentInteractionObject; }
    bool WasInitialized() const { return wasInitialized; }

    /// The item count, after an item took off from or towards this holder and after a forced add.
    engine::Event<int> OnItemsCountUpdated;
    engine::Event<ItemToCarry&> ItemFlightEnded;

protected:
    virtual void InitFlightHandler();
    /// The next item to pull, from the top of the giver's offer down; null when none is left.
    virtual ItemToCarry* GetNewItem();
    /// Where an item lands, in the items root; asked before the item joins the list.
    virtual engine::Vec3 GetItemLocalPosition(ItemToCarry& item);
    /// The item is this holder's from here on.
    virtual void OnItemStartedFlight(ItemToCarry& item);
    virtual void OnItemFlightEnded(ItemToCarry& item);
    virtual void OnItemsEnded();
    virtual void OnItemsStoppedAdding(ItemsHolderBase& receiver);
    virtual void OnItemWasGiven(ItemToCarry& item);
    /// Whether a landing here is a delivery that the carrying mission counts: true for places, false for people and
    /// the bin.
    virtual bool CountsCarryMission() const { return true; }

    bool Holds(const ItemToCarry& item) const;
    /// The accept rule holders start with: the own kind, or with none, the kind of the bottom item.
    bool AcceptsOwnKind(TransferableItemType type) const;

    TransferableItemType itemType = TransferableItemType::None;
    ItemsHolderType holderType = ItemsHolderType::None;
    std::vector<ItemsHolderType> canAddFromTypes;
    std::vector<ItemsHolderType> canGiveToTypes;
    /// The holder's own object when the designer names none.
    engine::Ref<engine::Object> itemsRoot;
    engine::Ref<ItemsHoldersInteractionHandler> interactionHandler;
    bool useYCurve = false;
    bool useLongLoadAnimation = false;
    bool isDailyMission = false;

    engine::Ref<ItemsHolderBase> currentInteractionObject;
    engine::Ref<TransferAnimationHandler> transferAnimator;
    /// In stacking order, the top last; items still flying in included.
    Items currentItems;
    /// Receiving: the giver's offer, copied; giving: what this transfer offers.
    Items itemsForAdding;
    Items itemsInTransition;
    std::vector<engine::Ref<ItemsHolderBase>> possibleTargetsForItems;
    /// Receiving: the next candidate in itemsForAdding; counts down.
    int currentAddingitemIndex = -1;
    ItemsTransferData transferData;
    bool wasInitialized = false;
    engine::Ref<IItemsSession> session;

private:
    void Remember(ItemsHolderBase& receiver);
    void DropPartner();

    GiveRule giveCondition = [](ItemsHolderType) { return true; };
    AcceptRule additemCondition;
    ItemsHolderType lastHolderType = ItemsHolderType::None;

    DESIGNER_FIELDS(itemType, holderType, canAddFromTypes, canGiveToTypes, itemsRoot, interactionHandler, useYCurve,
                    useLongLoadAnimation, isDailyMission)
};
