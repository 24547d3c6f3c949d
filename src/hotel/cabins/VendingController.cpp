/*
 * Supplies the vending balance and puts a can in the guest's hand when a use ends, before the
 * shared room reaction runs.
 */
#include "hotel/cabins/VendingController.h"

#include "characters/guests/Customer.h"
#include "core/data/GameData.h"
#include "hotel/parts/IHotelSession.h"

CabinsRoomController::UseParams VendingController::StartParams() const {
    const RemoteData* remote = session ? session->Data().currentRemoteData : nullptr;
    if (!remote) return {};
    return {remote->vendingUseReward, remote->vendingUseDuration, remote->customersToEmptyVending};
}

engine::Task<> VendingController::Cabin_OnStateChanged(engine::Ref<BaseCabin> cabin, BaseCabin::State state) {
    const bool done = state == BaseCabin::State::Empty || state == BaseCabin::State::OutOfResource;
    // Only looks the guest up, leaving the record for the base handler. Empty without a recorded
    // guest makes no can.
    const engine::Ref<Customer> customer = done ? CustomerInCabin(*cabin) : engine::Ref<Customer>{};
    if (customer && canPrefab) {
        engine::Object& can = canPrefab.Instantiate({.parent = &GetObject()});
        // A can the guest does not accept would otherwise stay behind under the room.
        if (!customer->PutItemInHand(can)) can.Destroy();
    }
    co_await CabinsRoomController::Cabin_OnStateChanged(cabin, state);
}
