#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "hotel/parts/IRooms.h"
#include "progression/upgrades/UpgradeUnlockVisualHandler.h"

class Apartment;
class Hallway;
class Room;

/// The hotel's rooms: it builds the hallways in scene order, keeps the guest rooms that can be rented, in the order
/// they became rentable, and finds the reception a free room or one to clean. The hotel adds it to itself, over every
/// room below it, inactive ones included.
class Rooms : public engine::Behaviour, public IRooms {
public:
    explicit Rooms(std::vector<engine::Ref<Room>> allRooms);

    void Initialize(engine::Ref<IHotelSession> session) override;
    void Deinitialize() override;

    engine::Ref<IApartment> GetFreeApartment() const override;
    engine::Ref<IApartment> GetUncleanApartment() const override;
    /// Dirty or being cleaned; empty when none is.
    engine::Ref<Apartment> GetDirtyApartment() const;
    /// Makes the guest room with this id rentable; other ids are ignored.
    void Unlock(const std::string& id);
    /// The hallways that are open, in order.
    std::vector<engine::Ref<Hallway>> UnlockedHallway() const;
    /// How the upgrade shows tell the hallways apart: an upgrader's, an upgraded hallway's, the last one open.
    UpgradeShowHallways ShowHallways() const;
    const std::vector<engine::Ref<Hallway>>& Hallways() const { return hallways; }
    const std::vector<engine::Ref<Apartment>>& Apartments() const { return apartments; }

private:
    std::vector<engine::Ref<Room>> allRooms;
    std::vector<engine::Ref<Hallway>> hallways;
    std::vector<engine::Ref<Apartment>> apartments;
};
