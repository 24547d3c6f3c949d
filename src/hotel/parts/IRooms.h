#pragma once

#include "hotel/parts/IHotelPart.h"

/// The hotel's rooms registry, built over every room under the hotel, inactive ones included.
class IRooms : public IHotelPart {
protected:
    ~IRooms() = default;
};
