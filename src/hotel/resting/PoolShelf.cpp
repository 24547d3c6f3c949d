/*
 * Holds one item per place and multiplies what is delivered. When an item starts its flight,
 * hidden copies of it join the held items at once, and they become visible and take their places
 * when a flight ends. An item's index in currentItems decides its place, and the indicator shows
 * while places remain free.
 */
#include "hotel/resting/PoolShelf.h"

#include <algorithm>

#include "characters/items/ItemToCarry.h"
#include "core/events/GameEventSystem.h"
#include "engine/tween/Tweens.h"
#include "hotel/zones/ZoneStateEvent.h"

void PoolShelf::OnCreate() {
    ItemsHolderBase::OnCreate();
    SetAdditemCondition([this](TransferableItemType type) { return type == itemType && FreePlaces() > 0; });
}

void PoolShelf::OnItemStartedFlight(ItemToCarry& item) {
    ItemsHolderBase::OnItemStartedFlight(item);
    if (session) {
        session->ItemEvents().Emit(
            ZoneStateEvent(true, false, LastHolderType() == ItemsHolderType::Player, zoneAnalyticsType));
    }
    // Copies never exceed the free places: with 2 free and 3 copies per item, 2 are made.
    const int copies = std::min(FreePlaces(), itemsGeneratedByOneItem);
    if (copies >= 1) {
        engine::Object* root = itemsRoot ? itemsRoot.Get() : &GetObject();
        for (int i = 0; i < copies; ++i) {
            engine::Object& made = engine::Clone(item.GetObject(), {.parent = root});
            made.SetLocalPosition(engine::Vec3{0});
            made.SetLocalRotation(engine::kNoRotation);
            // The copy stays out of sight until landing, yet it already stands in currentItems and
            // so has its place decided.
            made.SetActive(false);
            ItemToCarry& copy = *made.Get<ItemToCarry>();
            copy.ItemType = item.ItemType;
            currentItems.emplace_back(copy);
            itemsInTransition.emplace_back(copy);
            copiesInFlight.emplace_back(copy);
        }
        OnItemsCountUpdated(CurrentBoxesCount());
    }
    UpdateIndicator();
}

void PoolShelf::OnItemFlightEnded(ItemToCarry& item) {
    // Running tweens are stopped first, since they could move the item away from the place it is
    // about to get.
    engine::Tweens::Kill(item.GetObject());
    PlaceItem(item);
    // The copies made so far land with it.
    for (const auto& copy : copiesInFlight) {
        if (!copy) continue;
        copy->GetObject().SetActive(true);
        PlaceItem(*copy);
        std::erase_if(itemsInTransition, [&](const auto& flying) { return flying == copy; });
    }
    copiesInFlight.clear();
    ItemsHolderBase::OnItemFlightEnded(item);
}

void PoolShelf::PlaceItem(ItemToCarry& item) {
    const auto at = std::ranges::find_if(currentItems, [&](const auto& held) { return held.Get() == &item; });
    const auto index = static_cast<std::size_t>(at - currentItems.begin());
    // An index beyond the list of places, or an empty entry in it, leaves the item where it is.
    if (index < places.size() && places[index]) item.GetObject().SetPosition(places[index]->Position());
}

void PoolShelf::OnItemWasGiven(ItemToCarry& item) {
    ItemsHolderBase::OnItemWasGiven(item);
    UpdateIndicator();
}

void PoolShelf::ForceAddItems(const Items& items) {
    // The base call comes first because PlaceItem looks each item up in currentItems.
    ItemsHolderBase::ForceAddItems(items);
    for (const auto& item : items) {
        if (item) PlaceItem(*item);
    }
    UpdateIndicator();
}

void PoolShelf::UpdateIndicator() {
    if (interactionIndicator) interactionIndicator->SetActive(FreePlaces() > 0);
}

PoolShelf::Needs PoolShelf::GetItemsToFill() const {
    const int perDelivery = 1 + std::max(0, itemsGeneratedByOneItem);
    const int free = std::max(0, FreePlaces());
    Needs needs;
    // Rounds up: 5 free places with 2 copies per item make perDelivery 3, and (5 + 3 - 1) / 3
    // gives 2 deliveries. A full shelf gives 0.
    needs[itemType] = (free + perDelivery - 1) / perDelivery;
    return needs;
}
