#pragma once

#include "characters/guests/GuestSeams.h"
#include "characters/items/TransferableItemType.h"
#include "engine/base/Ref.h"

class BaseUpgrader;
class Hallway;
class IHotelSession;
namespace engine {
class Camera;
}

/// The hired cleaner's home point under a hallway.
class ICleanerBase {
public:
    /// The upgrader that hires the cleaner; may be empty.
    virtual engine::Ref<BaseUpgrader> Upgrader() const = 0;
    virtual void Initialize(engine::Ref<IHotelSession> session, Hallway& parent) = 0;

protected:
    ~ICleanerBase() = default;
};

/// A room of toilets or vending machines under a hallway.
class ICabinsRoom : public ICustomerCabins {
public:
    virtual TransferableItemType CabinsType() const = 0;
    /// The upgrader that opens the room; may be empty.
    virtual engine::Ref<BaseUpgrader> Upgrader() const = 0;
    virtual void Initialize(engine::Ref<IHotelSession> session, Hallway& hallway,
                            engine::Ref<engine::Camera> gameCamera) = 0;
    virtual void Deinitialize() = 0;

protected:
    ~ICabinsRoom() = default;
};
