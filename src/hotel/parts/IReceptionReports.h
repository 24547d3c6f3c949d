#pragma once

#include "core/save/SavedEnums.h"
#include "engine/base/Ref.h"

class IApartment;
class ICustomer;

/// The bus records of a guest's way through the reception that belong to the zones, the guests and the rooms: the
/// session turns each call into its record.
class IReceptionReports {
public:
    /// The reception zone needs attention (a guest waits at a desk), or was just served.
    virtual void ZoneState(bool isAlertActive, bool player) = 0;
    virtual void ServeCustomerComplete(ConciergeId desk, engine::Ref<ICustomer> customer, engine::Ref<IApartment> room,
                                       bool wasServedByPlayer, bool hasEmptyRooms) = 0;
    virtual void CustomerLeaveRoom(engine::Ref<ICustomer> customer, engine::Ref<IApartment> room) = 0;

protected:
    ~IReceptionReports() = default;
};
