#pragma once

#include "core/events/IEvent.h"
#include "engine/base/Enum.h"
#include "engine/base/Ref.h"

class VipCustomer;

/// Where the VIP guest is in its visit. No step enters Sleep.
NAMED_ENUM(VipClientState, None = 0, Create = 1, Come = 2, Wait = 3, GoToRoom = 4, Sleep = 5, GoAway = 6);

/// The VIP's visit moved on; `customer` is the controller's VIP at that moment, the last one on the way to Create.
struct OnVipCustomerStateChanged : IEvent {
    OnVipCustomerStateChanged(engine::Ref<VipCustomer> customer, VipClientState prevState, VipClientState newState)
        : customer(customer), prevState(prevState), newState(newState) {}

    engine::Ref<VipCustomer> customer;
    VipClientState prevState;
    VipClientState newState;
};

/// The host stepped into the waiting VIP's zone.
struct PlayerApproachedVipEvent : IEvent {
    explicit PlayerApproachedVipEvent(engine::Ref<VipCustomer> customer) : customer(customer) {}

    engine::Ref<VipCustomer> customer;
};
