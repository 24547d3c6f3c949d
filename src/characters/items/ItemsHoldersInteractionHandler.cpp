/*
 * Turns trigger contacts into transfers: a holder that enters is offered the owner's items, and
 * one that leaves is dropped as partner and as waiting target. While no holder is set, contacts
 * are ignored.
 */
#include "characters/items/ItemsHoldersInteractionHandler.h"

#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemsHolderBase.h"
#include "engine/physics/Collider.h"

ItemsHolderBase* ItemsHoldersInteractionHandler::Visitor(engine::Collider& other) const {
    if (!holder || other.GetObject().InParents<ItemToCarry>()) return nullptr;
    ItemsHolderBase* visitor = other.GetObject().InParents<ItemsHolderBase>().Get();
    return visitor == holder.Get() ? nullptr : visitor;
}

void ItemsHoldersInteractionHandler::OnTriggerEnter(engine::Collider& other) {
    if (ItemsHolderBase* visitor = Visitor(other)) holder->TryGiveBoxes(*visitor);
}

void ItemsHoldersInteractionHandler::OnTriggerExit(engine::Collider& other) {
    if (ItemsHolderBase* visitor = Visitor(other)) holder->OnExitPileTrigger(*visitor);
}
