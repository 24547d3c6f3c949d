/*
 * Sets up a hallway from the session's data: its own upgrader first, then the cleaner base, the
 * cabins and last the guest rooms. Parts are given the hallway as their zone before their own
 * Initialize runs. The lists gathered there serve the later lookup by type and Deinitialize.
 */
#include "hotel/rooms/Hallway.h"

#include "core/data/GameData.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHallwayParts.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/rooms/Apartment.h"
#include "progression/upgrades/RoomUpgrader.h"

namespace {
/// A hallway in the hotel's unlock list stands at this level.
constexpr int kUnlockedLevel = 1;
}  // namespace

void Hallway::Initialize(engine::Ref<IHotelSession> session) {
    GameData& data = session->Data();
    if (!roomUpgrader) throw std::runtime_error(fmt::format("The hallway \"{}\" has no roomUpgrader", Id()));
    RoomUpgrader::RoomUpgradeData upgradeData;
    upgradeData.target = this;
    upgradeData.level = data.IsUnlockedItem(Id()) ? kUnlockedLevel : 0;
    // Points at the game data's own record, not a copy, so that record must stay in place while
    // the upgrader uses it.
    upgradeData.costs = &data.GetRoomUnlockData(Id()).costs;
    roomUpgrader->Initialize(upgradeData);

    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    // Outside a hotel the camera is empty, and the parts are still initialised with it.
    const engine::Ref<engine::Camera> worldCamera = hotel ? hotel->WorldCamera() : engine::Ref<engine::Camera>{};
    // Inactive rooms are included, so that rooms not yet shown are set up too.
    appartments = AllInChildren<Apartment>(engine::Search::IncludeInactive);

    cleanerBase = InChildren<ICleanerBase>(engine::Search::IncludeInactive);
    if (cleanerBase) {
        if (const engine::Ref<BaseUpgrader> upgrader = cleanerBase->Upgrader()) upgrader->SetApartmentZone(this);
        cleanerBase->Initialize(session, *this);
    }
    cabinRoomsController = AllInChildren<ICabinsRoom>(engine::Search::IncludeInactive);
    for (const engine::Ref<ICabinsRoom>& cabins : cabinRoomsController) {
        if (const engine::Ref<BaseUpgrader> upgrader = cabins->Upgrader()) upgrader->SetApartmentZone(this);
        cabins->Initialize(session, *this, worldCamera);
    }
    for (const engine::Ref<Apartment>& apartment : appartments) {
        apartment->SetApartmentZone(this);
        apartment->Initialize(data.GetRoomUpgrades(apartment->Id()), data.GetRoomUnlockData(apartment->Id()).costs,
                              worldCamera);
    }
}

void Hallway::Deinitialize() {
    for (const engine::Ref<ICabinsRoom>& cabins : cabinRoomsController) {
        if (cabins) cabins->Deinitialize();
    }
}

ICustomerCabins* Hallway::GetCabinsControllerByType(TransferableItemType type) const {
    for (const engine::Ref<ICabinsRoom>& cabins : cabinRoomsController) {
        // The first match wins if two cabins share a type; with no match the caller gets null and
        // must check.
        if (cabins && cabins->CabinsType() == type) return cabins.Get();
    }
    return nullptr;
}
