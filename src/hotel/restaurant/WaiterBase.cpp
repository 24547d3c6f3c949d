/*
 * Gathers a station's saved level, costs and per-level speed and capacity for its upgrader, which
 * then supplies the waiter returned by Waiter().
 */
#include "hotel/restaurant/WaiterBase.h"

#include "core/data/GameData.h"
#include "hotel/parts/IHotelSession.h"

void WaiterBase::Initialize(engine::Ref<IHotelSession> gameSession,
                            const std::vector<engine::Ref<ItemsHolderBase>>& shelves,
                            engine::Ref<ItemsHolderBase> trashBin) {
    session = gameSession;
    foodShelves = shelves;
    bin = trashBin;
    GameData& data = session->Data();
    const CleanerUnlockInfo* saved = data.GetSupplierUnlockInfo(Id());
    upgradeData.target = *this;
    // A station with nothing saved under its id starts at level 0.
    upgradeData.level = saved ? saved->level : 0;
    upgradeData.costs = &data.GetRoomUnlockData(Id()).costs;
    // Emptied first so that a repeated Initialize() doesn't append the rows twice. Both lists
    // share one index per level and stay empty without balance data.
    upgradeData.speedByLevel.clear();
    upgradeData.capacityByLevel.clear();
    if (const RemoteData* balance = data.currentRemoteData) {
        for (const SupplierUpgradeData& row : balance->waiterUpgradeData) {
            upgradeData.speedByLevel.push_back(row.movementSpeed);
            upgradeData.capacityByLevel.push_back(row.capacity);
        }
    }
    if (upgrader) upgrader->Initialize(upgradeData);
}

engine::Ref<Waiter> WaiterBase::Waiter() const { return upgrader ? upgrader->Waiter() : nullptr; }
