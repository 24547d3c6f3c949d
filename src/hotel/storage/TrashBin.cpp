/*
 * Accepts whatever is thrown in and removes each item once its flight has ended.
 */
#include "hotel/storage/TrashBin.h"

#include <algorithm>

#include "characters/items/ItemToCarry.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"

void TrashBin::OnCreate() {
    ItemsHolderBase::OnCreate();
    SetAdditemCondition([](TransferableItemType) { return true; });
}

void TrashBin::OnFrame() {
    if (!wasInitialized) {
        if (const engine::Ref<GameSession> game = ServiceLocator<GameSession>::Get()) {
            Initialize(engine::Ref<IItemsSession>(game.Get()));
        }
    }
    ItemsHolderBase::OnFrame();
}

void TrashBin::OnItemFlightEnded(ItemToCarry& item) {
    ItemsHolderBase::OnItemFlightEnded(item);
    // The item leaves the list before it is destroyed, so the bin keeps no entry for a destroyed
    // object.
    std::erase_if(currentItems, [&](const auto& held) { return held.Get() == &item; });
    item.GetObject().Destroy();
}
