#pragma once

#include "engine/base/Math.h"

/// A guest room, as the reception that lets it sees it: Free, Reserved, Busy, Dirty, Cleaning.
class IApartment {
public:
    virtual void SetReserved() = 0;
    virtual void SetBusy() = 0;
    virtual void SetDitry() = 0;
    /// Clean at once, whatever the cleaners were doing.
    virtual void ForceSetClean() = 0;
    virtual int Level() const = 0;
    virtual engine::Vec3 BedPosition() const = 0;
    /// The way a guest faces when lying down.
    virtual engine::Vec3 BedEnterDirection() const = 0;

protected:
    ~IApartment() = default;
};
