/*
 * Gathers what the upgrader needs to sell and level the cleaner, then initialises it once the data
 * is complete. A station without an upgrader throws before anything is read.
 */
#include "hotel/cleaning/CleanerBasePoint.h"

#include "core/data/GameData.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/rooms/Hallway.h"
#include "progression/upgrades/staff/CleanerUpgrader.h"

engine::Ref<BaseUpgrader> CleanerBasePoint::Upgrader() const { return upgrader; }

void CleanerBasePoint::Initialize(engine::Ref<IHotelSession> session, Hallway& parent) {
    if (!upgrader) throw std::runtime_error(fmt::format("The cleaner's station \"{}\" has no upgrader", Id()));
    GameData& data = session->Data();
    upgrader->SetApartmentZone(parent);
    CleanerUpgrader::CleanerUpgradeData upgradeData;
    upgradeData.target = this;
    const CleanerUnlockInfo* saved = data.GetCleanerUpgrades(Id());
    upgradeData.level = saved ? saved->level : 0;
    // A pointer into the game data, not a copy: the entry must outlive the upgrader's use of it.
    upgradeData.costs = &data.GetRoomUnlockData(Id()).costs;
    if (data.currentRemoteData) {
        // Both lists grow together, so one index gives a level's speed and time.
        for (const CleanerUpgradeSpeedData& row : data.currentRemoteData->cleanerUpgradeSpeedData) {
            upgradeData.speedByLevel.push_back(row.speedMovement);
            upgradeData.cleaningTimeByLevel.push_back(row.serveTime);
        }
    }
    upgrader->Initialize(upgradeData);
}
