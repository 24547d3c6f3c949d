#pragma once

#include "characters/animation/IHotelCameras.h"
#include "characters/items/TransferableItemType.h"
#include "engine/Engine.h"
#include "engine/base/Enum.h"

class Customer;
class GameEventSystem;
class RemoteData;

namespace engine {
class NavAgent;
}

/// What a guest asks of the movement component on its object: walk, wait to arrive, turn.
class ICustomerMovement {
public:
    virtual void Initialize(IHotelCameras* hotel) = 0;
    virtual void SetDestination(engine::Vec3 position) = 0;
    /// Ends when the character has arrived at the end of its path, or is gone.
    virtual engine::Task<> WaitStopped() = 0;
    /// Ends when the character faces `direction`, or is gone.
    virtual engine::Task<> Rotate(engine::Vec3 direction) = 0;
    /// May be empty.
    virtual engine::Ref<engine::NavAgent> Agent() const = 0;

protected:
    ~ICustomerMovement() = default;
};

/// A room of toilets or vending machines.
class ICustomerCabins {
public:
    virtual bool CanSendCustomer() const = 0;
    /// Takes the guest over, and hands it back through the guests controller when the visit ends.
    virtual void SendCustomerToCabin(Customer& customer) = 0;

protected:
    ~ICustomerCabins() = default;
};

class ICustomerRestaurant {
public:
    virtual bool HasSparePlaces() const = 0;
    virtual void SendCustomerToRestaurant(Customer& customer) = 0;

protected:
    ~ICustomerRestaurant() = default;
};

/// The pool or the fire zone.
class ICustomerRestingRoom {
public:
    virtual bool CanSendCustomer() const = 0;
    virtual void SendCustomerToPool(Customer& customer) = 0;

protected:
    ~ICustomerRestingRoom() = default;
};

/// A hall of rooms. Implemented by a scene behaviour, so that guests filed under it can tell when it is gone.
class ICustomerHallway {
public:
    /// Null when the hall has no such room.
    virtual ICustomerCabins* GetCabinsControllerByType(TransferableItemType type) const = 0;

protected:
    ~ICustomerHallway() = default;
};

class ICustomerRoom {
public:
    /// The hall the room belongs to; may be null.
    virtual ICustomerHallway* ApartmentZone() const = 0;

protected:
    ~ICustomerRoom() = default;
};

/// What guests need of the hotel they walk in. Each venue may be missing.
class ICustomersHotel : public IHotelCameras {
public:
    /// Where regular guests come in and every guest goes out.
    virtual engine::Vec3 MainEntrance() const = 0;
    virtual ICustomerRestaurant* Restaurant() const = 0;
    virtual ICustomerRestingRoom* Pool() const = 0;
    virtual ICustomerRestingRoom* Firezone() const = 0;
};

/// What guests need of the hotel scene's game session.
class ICustomersSession {
public:
    virtual GameEventSystem& Events() = 0;
    /// Null while no hotel stands.
    virtual ICustomersHotel* CustomersHotel() const = 0;
    /// The current hotel's balance row; null before the game data is read.
    virtual const RemoteData* CurrentRemoteData() const = 0;

protected:
    ~ICustomersSession() = default;
};
