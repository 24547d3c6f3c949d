#pragma once

#include "engine/async/Task.h"
#include "engine/base/Math.h"

/// A guest, as the reception that queues, serves and seats it sees it. The guest is a behaviour: handles to it turn
/// empty when it leaves.
class ICustomer {
public:
    /// Walks towards the point; nothing waits.
    virtual void SetDestination(engine::Vec3 position) = 0;
    /// Until the guest stands at its goal; ends quietly when the guest goes.
    virtual engine::Task<> WaitStopped() = 0;
    virtual void SetTopSpeed(float speed) = 0;
    /// -1 none, 0 at check-in, 1 after leaving the room, 2 when leaving the hotel.
    virtual int BubbleTiming() const = 0;
    virtual void ShowBubble() = 0;
    /// Walks to the bed, turns to `direction` and lies down.
    virtual engine::Task<> MoveToApartment(engine::Vec3 position, engine::Vec3 direction) = 0;
    virtual engine::Task<> StandUpFromBed() = 0;
    virtual engine::Vec3 GuestPosition() const = 0;

protected:
    ~ICustomer() = default;
};
