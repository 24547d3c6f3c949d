#pragma once

#include "core/events/IEvent.h"
#include "engine/base/Ref.h"

class Apartment;
class CleaningZone;
class ICustomer;

/// A room or a rest place turned free.
struct ApartmentIsFree : IEvent {
    ApartmentIsFree(engine::Ref<Apartment> room, bool wasCleanedByPlayer)
        : room(room), wasCleanedByPlayer(wasCleanedByPlayer) {}
    /// Empty for a rest place.
    engine::Ref<Apartment> room;
    bool wasCleanedByPlayer;
};

/// A guest has got up from the bed and leaves the room.
struct CustomerLeaveRoomEvent : IEvent {
    CustomerLeaveRoomEvent(engine::Ref<ICustomer> customer, engine::Ref<Apartment> apart)
        : customer(customer), apart(apart) {}
    engine::Ref<ICustomer> customer;
    engine::Ref<Apartment> apart;
};

/// A dirt spot is clean again.
struct ClearedZoneEvent : IEvent {
    explicit ClearedZoneEvent(engine::Ref<CleaningZone> zone) : Zone(zone) {}
    engine::Ref<CleaningZone> Zone;
};
