/*
 * Hands the room's saved state to its upgrader and from then on answers questions about level,
 * unlocking and hallway by asking it, so no second copy of the level is kept here. ForceUnlock
 * raises the level first and then tells the current session and its event bus.
 */
#include "hotel/rooms/Room.h"

#include <stdexcept>

#include "core/events/GameEventSystem.h"
#include "hotel/rooms/Furniture.h"
#include "hotel/rooms/Hallway.h"
#include "progression/ProgressSession.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "progression/upgrades/UpgradeEvents.h"

void Room::Initialize(const RoomUnlockInfo* roomInfo, std::vector<Cost>& costs,
                      engine::Ref<engine::Camera> worldCamera) {
    if (!roomUpgrader) throw std::runtime_error(fmt::format("The room \"{}\" has no roomUpgrader", Id()));
    RoomUpgrader::RoomUpgradeData upgradeData;
    upgradeData.target = this;
    // The upgrader receives the address of the caller's list, not a copy of it.
    upgradeData.costs = &costs;
    upgradeData.level = roomInfo ? roomInfo->roomLevel : 0;
    upgradeData.savedOptions = roomInfo ? roomInfo->usedItemsSequence : std::vector<int>{};
    upgradeData.keepsPaidPart = KeepsPaidPart();
    roomUpgrader->Initialize(upgradeData);
    furnitureItems = AllInChildren<Furniture>(engine::Search::IncludeInactive);
    for (const engine::Ref<Furniture>& item : furnitureItems) item->Initialize(worldCamera);
}

void Room::ForceUnlock(bool isImmediate) {
    roomUpgrader->GiveLevel(isImmediate);
    const engine::Ref<ProgressSession> session = ProgressSession::Current();
    // Without a current session the level is still given, but it is neither recorded nor
    // announced.
    if (!session) return;
    session->UpgradeRoom(Id(), roomUpgrader, roomUpgrader->Level(), 0, false);
    session->EventBus().Emit(ItemUpgradeEvent(roomUpgrader, true, roomUpgrader->Level()));
}

int Room::Level() const { return roomUpgrader ? roomUpgrader->Level() : 0; }

// A room without an upgrader counts as locked, just as Level gives 0 for it.
bool Room::IsUnlocked() const { return roomUpgrader && roomUpgrader->IsUnlocked(); }

ICustomerHallway* Room::ApartmentZone() const { return roomUpgrader ? roomUpgrader->ApartmentZone().Get() : nullptr; }

void Room::SetApartmentZone(engine::Ref<Hallway> hallway) {
    if (roomUpgrader) roomUpgrader->SetApartmentZone(hallway);
}
