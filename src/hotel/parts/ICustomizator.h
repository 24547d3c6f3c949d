#pragma once

#include "hotel/parts/IHotelPart.h"

/// The hotel's customisation: designs that follow the hotel level.
class ICustomizator : public IHotelPart {
public:
    virtual void ApplyCustomizationByLevel(int level) = 0;

protected:
    ~ICustomizator() = default;
};
