/*
 * Sets up the storage room from the top down: its upgrader with a price and a saved level, then
 * the shelves, bins and supplier stations below it. The shelves are gathered before the stations,
 * because each station is handed their list.
 */
#include "hotel/storage/StorageRoom.h"

#include "core/data/GameData.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/storage/TrashBin.h"
#include "hotel/supply/SupplierBase.h"
#include "progression/upgrades/RoomUpgrader.h"

namespace {
constexpr int kUnlockedLevel = 1;
}  // namespace

void StorageRoom::Initialize(engine::Ref<IHotelSession> session) {
    if (!upgrader) throw std::runtime_error(fmt::format("The storage room \"{}\" has no upgrader", Id()));
    Cost price;
    price.Price = {::Price(Currency::Dollar, isUnlcokedByDefault ? 0 : kLockedPrice)};
    costs = {price};
    RoomUpgrader::RoomUpgradeData upgradeData;
    upgradeData.target = this;
    upgradeData.level = session->Data().IsUnlockedItem(Id()) ? kUnlockedLevel : 0;
    // The list is a member because the upgrader gets its address; a local one would be gone when
    // this method returns.
    upgradeData.costs = &costs;
    upgradeData.savedOptions = {0};
    upgrader->Initialize(upgradeData);

    const engine::Ref<IItemsSession> items = session.As<IItemsSession>();
    shelves = AllInChildren<StorageShelf>(engine::Search::IncludeInactive);
    for (const engine::Ref<StorageShelf>& shelf : shelves) shelf->Initialize(items);
    for (const engine::Ref<TrashBin>& bin : AllInChildren<TrashBin>(engine::Search::IncludeInactive)) {
        // A bin also readies itself on a frame with a game session, so one that got there first is
        // skipped.
        if (!bin->WasInitialized()) bin->Initialize(items);
    }
    suppliers = AllInChildren<SupplierBase>(engine::Search::IncludeInactive);
    for (const engine::Ref<SupplierBase>& station : suppliers) station->Initialize(session, shelves);
}

void StorageRoom::ForceUnlock() { upgrader->Upgrade(false, false); }

bool StorageRoom::IsUnlocked() const { return upgrader && upgrader->Level() > 0; }
