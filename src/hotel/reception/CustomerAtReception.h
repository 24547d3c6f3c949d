#pragma once

#include "core/events/IEvent.h"
#include "core/save/SavedEnums.h"
#include "engine/base/Ref.h"

class ICustomer;

/// The head of a newly filled desk queue stands at its desk.
class CustomerAtReception : public IEvent {
public:
    CustomerAtReception(ConciergeId id, engine::Ref<ICustomer> customer) : id(id), customer(std::move(customer)) {}

    ConciergeId Id() const { return id; }
    const engine::Ref<ICustomer>& Customer() const { return customer; }

private:
    ConciergeId id;
    engine::Ref<ICustomer> customer;
};
