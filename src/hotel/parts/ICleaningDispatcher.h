#pragma once

class Apartment;

/// The hotel's cleaning dispatcher, as a room that turns dirty sees it: it sends the hallway's hired cleaner.
class ICleaningDispatcher {
public:
    /// Files the room under its hallway until it is no longer dirty.
    virtual void SetDirtyApartment(Apartment& room) = 0;

protected:
    ~ICleaningDispatcher() = default;
};
