/*
 * Gives a station's upgrader its starting level, its costs and its per-level speed and capacity
 * lists, taken from the session's data. MoveOldRecord has to run before the lookup by Id(): it
 * re-keys a record kept under PrefsId(), which the lookup would otherwise miss, leaving the level
 * at 0.
 */
#include "hotel/supply/SupplierBase.h"

#include "core/data/GameData.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/storage/TrashBin.h"

void SupplierBase::Initialize(engine::Ref<IHotelSession> hotelSession,
                              const std::vector<engine::Ref<StorageShelf>>& storageShelves) {
    session = hotelSession;
    GameData& data = session->Data();
    MoveOldRecord(data);
    const CleanerUnlockInfo* saved = data.GetSupplierUnlockInfo(Id());
    shelves = storageShelves;

    upgradeData = {};
    upgradeData.target = this;
    upgradeData.level = saved ? saved->level : 0;
    upgradeData.costs = &data.GetRoomUnlockData(Id()).costs;
    if (const RemoteData* remote = data.currentRemoteData) {
        // Each row fills the same index in both lists, so their order and length stay matched.
        for (const SupplierUpgradeData& row : remote->supplierUpgradeData) {
            upgradeData.speedByLevel.push_back(row.movementSpeed);
            upgradeData.capacityByLevel.push_back(row.capacity);
        }
    }
    if (upgrader) upgrader->Initialize(upgradeData);
}

void SupplierBase::MoveOldRecord(GameData& data) const {
    if (CleanerUnlockInfo* old = data.GetSupplierUnlockInfo(PrefsId())) {
        old->cleanerId = Id();
        data.Dirty();
    }
}

// An id of "base" with a holder kind numbered 2 gives "base2".
std::string SupplierBase::PrefsId() const { return fmt::format("{}{}", Id(), static_cast<int>(supplyItemType)); }
