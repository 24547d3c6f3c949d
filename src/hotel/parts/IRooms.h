#pragma once

#include "engine/base/Ref.h"
#include "hotel/parts/IHotelPart.h"

class IApartment;

/// The hotel's rooms registry, built over every room under the hotel, inactive ones included.
class IRooms : public IHotelPart {
public:
    /// The first Free apartment; empty when none is.
    virtual engine::Ref<IApartment> GetFreeApartment() const = 0;
    /// The first Dirty or Cleaning apartment; empty when none is.
    virtual engine::Ref<IApartment> GetUncleanApartment() const = 0;

protected:
    ~IRooms() = default;
};
