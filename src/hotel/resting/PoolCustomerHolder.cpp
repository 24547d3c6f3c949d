/*
 * Swaps the item a guest takes from a PoolShelf for a new one of producedItemType, made from a
 * template whose loading starts on creation.
 */
#include "hotel/resting/PoolCustomerHolder.h"

#include <algorithm>

#include "characters/items/ItemToCarry.h"
#include "hotel/resting/PoolShelf.h"
#include "hotel/storage/StorageShelf.h"

void PoolCustomerHolder::OnCreate() {
    CharacterItemsHolder::OnCreate();
    LoadItem();
}

engine::Task<> PoolCustomerHolder::LoadItem() {
    const engine::Ref<PoolCustomerHolder> self = *this;
    const engine::Template loaded = co_await engine::Template::Load(StorageShelf::ItemPath(producedItemType));
    // The load can outlast the holder, so the member is written only while self still refers to
    // it.
    if (self) itemAsset = loaded;
}

ItemToCarry* PoolCustomerHolder::GetNewItem() {
    ItemToCarry* offered = CharacterItemsHolder::GetNewItem();
    auto* shelf = dynamic_cast<PoolShelf*>(currentInteractionObject.Get());
    // Until the template has loaded, or when the source is no PoolShelf, the guest gets the
    // offered item unchanged.
    if (!offered || !shelf || !itemAsset) return offered;
    engine::Object& original = offered->GetObject();
    ItemToCarry& made = itemAsset.Instantiate<ItemToCarry>(
        {.parent = original.Parent(), .position = original.Position(), .rotation = original.Rotation()});
    made.GetObject().SetLocalScale(original.LocalScale());
    made.ItemType = producedItemType;
    std::erase_if(itemsForAdding, [&](const auto& item) { return item.Get() == offered; });
    shelf->HandOver(*offered);
    original.Destroy();
    return &made;
}
