/*
 * Measures an item by its box collider, which is looked up once on creation, even when inactive.
 */
#include "characters/items/ItemToCarry.h"

#include "engine/physics/BoxCollider.h"

void ItemToCarry::OnCreate() { col = InChildren<engine::BoxCollider>(engine::Search::IncludeInactive); }

engine::Vec3 ItemToCarry::ItemSize() const {
    if (!col) return engine::Vec3{0};
    return col->Size() * col->GetObject().LocalScale();
}
