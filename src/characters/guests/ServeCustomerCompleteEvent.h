#pragma once

#include "core/events/IEvent.h"
#include "core/save/SavedEnums.h"
#include "engine/Engine.h"

class Customer;
class ICustomerRoom;

/// A reception desk has served a guest and given it a room.
struct ServeCustomerCompleteEvent : IEvent {
    ServeCustomerCompleteEvent(ConciergeId id, engine::Ref<Customer> customer, ICustomerRoom* room,
                               bool wasServedByPlayer, bool hasEmptyRooms)
        : Id(id),
          customer(customer),
          chosenRoom(room),
          wasServedByPlayer(wasServedByPlayer),
          hasEmptyRooms(hasEmptyRooms) {}

    ConciergeId Id;
    engine::Ref<Customer> customer;
    /// Only for the time of the emission.
    ICustomerRoom* chosenRoom;
    /// The player stood in the reception zone, among the serving desks.
    bool wasServedByPlayer;
    /// A free room was left.
    bool hasEmptyRooms;
};
