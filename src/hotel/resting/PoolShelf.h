#pragma once

#include <vector>

#include "characters/items/ItemsHolderBase.h"
#include "progression/UpgradeEventType.h"

/// The towel or log shelf of a rest venue: one item per place, and every item delivered brings copies of itself, so
/// that one delivery fills several places.
class PoolShelf : public ItemsHolderBase {
public:
    using Needs = engine::OrderedMap<TransferableItemType, int>;

    void OnCreate() override;
    void ForceAddItems(const Items& items) override;
    /// The item leaves the shelf without a flight, as when a taker turns it into another item.
    void HandOver(ItemToCarry& item) { OnItemWasGiven(item); }
    /// The shelf's kind, with the deliveries that would fill its free places.
    Needs GetItemsToFill() const;

    int MaxItemsCount() const { return static_cast<int>(places.size()); }
    ::UpgradeEventType ZoneAnalyticsType() const { return zoneAnalyticsType; }
    void SetZoneAnalyticsType(::UpgradeEventType value) { zoneAnalyticsType = value; }
    int ItemsGeneratedByOneItem() const { return itemsGeneratedByOneItem; }
    void SetItemsGeneratedByOneItem(int value) { itemsGeneratedByOneItem = value; }

protected:
    void OnItemStartedFlight(ItemToCarry& item) override;
    void OnItemFlightEnded(ItemToCarry& item) override;
    void OnItemWasGiven(ItemToCarry& item) override;

private:
    int FreePlaces() const { return MaxItemsCount() - CurrentBoxesCount(); }
    void PlaceItem(ItemToCarry& item);
    void UpdateIndicator();

    std::vector<engine::Ref<engine::Object>> places;
    engine::Ref<engine::Object> interactionIndicator;
    ::UpgradeEventType zoneAnalyticsType = ::UpgradeEventType::None;
    int itemsGeneratedByOneItem = 0;
    Items copiesInFlight;

    DESIGNER_FIELDS_WITH(ItemsHolderBase, places, interactionIndicator)
};
