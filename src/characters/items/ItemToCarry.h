#pragma once

#include "characters/items/TransferableItemType.h"
#include "engine/Engine.h"

namespace engine {
class BoxCollider;
}

/// One carried good. It always belongs to exactly one holder, whose items root is its parent once it took off.
class ItemToCarry : public engine::Behaviour {
public:
    void OnCreate() override;

    /// Set by whoever makes the item; not designer data.
    TransferableItemType ItemType = TransferableItemType::None;

    /// Null when the item's template has no box collider.
    engine::Ref<engine::BoxCollider> Collider() const { return col; }
    /// The collider's size in the item's own scale; y is the item's height in a stack. Zero without a collider.
    engine::Vec3 ItemSize() const;

private:
    engine::Ref<engine::BoxCollider> col;
};
