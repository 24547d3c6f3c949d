/*
 * Collects a station's saved level, its costs and the per-level balance figures into upgradeData
 * and hands them to the upgrader, from which Cleaner() later reads the hired cleaner.
 */
#include "hotel/resting/PoolCleanerBase.h"

#include "core/data/GameData.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/resting/PoolCleaner.h"

void PoolCleanerBase::Initialize(engine::Ref<IHotelSession> gameSession) {
    session = gameSession;
    GameData& data = session->Data();
    const CleanerUnlockInfo* saved = data.GetCleanerUpgrades(Id());
    upgradeData.target = *this;
    upgradeData.level = saved ? saved->level : 0;
    upgradeData.costs = &data.GetRoomUnlockData(Id()).costs;
    // Both tables are filled by appending, so without clearing, a second call would double them.
    // With no remote data they stay empty.
    upgradeData.speedByLevel.clear();
    upgradeData.cleaningTimeByLevel.clear();
    if (const RemoteData* balance = data.currentRemoteData) {
        for (const CleanerUpgradeSpeedData& row : balance->poolCleanerUpgradeData) {
            upgradeData.speedByLevel.push_back(row.speedMovement);
            upgradeData.cleaningTimeByLevel.push_back(row.serveTime);
        }
    }
    if (upgrader) upgrader->Initialize(upgradeData);
}

engine::Ref<PoolCleaner> PoolCleanerBase::Cleaner() const { return upgrader ? upgrader->Cleaner() : nullptr; }
