#pragma once

#include "engine/Engine.h"

class ItemsHolderBase;

/// The trigger child of an item holder. Its owner switches the holder's giving and taking by activating it, and staff
/// walk to its position to hand over or take items.
class ItemsHoldersInteractionHandler : public engine::Behaviour {
public:
    void Initialize(ItemsHolderBase& owner) { holder = owner; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Set by the holder on creation.
    engine::Ref<ItemsHolderBase> holder;

private:
    /// The holder that owns `other`; none for the owner itself and for the carried items, whose colliders only
    /// measure them.
    ItemsHolderBase* Visitor(engine::Collider& other) const;
};
