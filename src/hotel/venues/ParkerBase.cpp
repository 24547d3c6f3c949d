/*
 * Starts the hiring pad at level 1 if the station's id is already unlocked and at 0 otherwise, and
 * forwards serve requests to the hired attendant.
 */
#include "hotel/venues/ParkerBase.h"

#include "core/data/GameData.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/venues/Parker.h"
#include "progression/upgrades/ParkerUpgrader.h"

void ParkerBase::Initialize(engine::Ref<IHotelSession> session) {
    if (!upgrader) return;
    GameData& data = session->Data();
    upgrader->Initialize(
        {.target = *this, .level = data.IsUnlockedItem(Id()) ? 1 : 0, .costs = &data.GetRoomUnlockData(Id()).costs});
}

void ParkerBase::SetCarServed() {
    // Inside this class plain Parker means the method, so the type needs the leading colons.
    if (const engine::Ref<::Parker> hired = Parker()) hired->SetCarServed();
}

engine::Ref<Parker> ParkerBase::Parker() const { return upgrader ? upgrader->Parker() : engine::Ref<::Parker>(); }
