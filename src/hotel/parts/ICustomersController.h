#pragma once

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "hotel/parts/IHotelPart.h"

class ICustomer;
namespace engine {
class Object;
}

/// The guest factory and dispatcher, as the hotel and its reception see it.
class ICustomersController : public IHotelPart {
public:
    /// A new guest under `parent`; with `fillDuties`, one who goes on to the venues after the room. Empty when no
    /// guest could be made.
    virtual engine::Task<engine::Ref<ICustomer>> CreateGuest(engine::Object* parent, engine::Vec3 position,
                                                             bool fillDuties) = 0;
    /// After the room: on to the next venue, or out of the hotel.
    virtual void ReleaseGuestFromRoom(engine::Ref<ICustomer> customer) = 0;

protected:
    ~ICustomersController() = default;
};
