#pragma once

#include <vector>

#include "characters/guests/GuestSeams.h"
#include "core/money/Cost.h"
#include "core/save/UnlockInfos.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "progression/upgrades/RoomUpgrader.h"

class Furniture;
class Hallway;
namespace engine {
class Camera;
}

/// An area of the hotel that is bought and built out level by level: a hallway section or a guest room. Its upgrader,
/// on the same object, owns the level.
class Room : public BaseObject, public ICustomerRoom {
public:
    /// Hands the upgrader the saved level and designs (level 0 without a record) and the costs, then readies the
    /// furniture below.
    virtual void Initialize(const RoomUnlockInfo* roomInfo, std::vector<Cost>& costs,
                            engine::Ref<engine::Camera> worldCamera);
    /// Unlocks the room at once and records it, as the tutorial does with the first one; `isImmediate` skips its
    /// presentation.
    void ForceUnlock(bool isImmediate = false);

    int Level() const;
    bool IsUnlocked() const;
    ICustomerHallway* ApartmentZone() const override;
    void SetApartmentZone(engine::Ref<Hallway> hallway);
    engine::Ref<RoomUpgrader> Upgrader() const { return roomUpgrader; }
    /// Inactive pieces included, in scene order.
    const std::vector<engine::Ref<Furniture>>& FurnitureItems() const { return furnitureItems; }

protected:
    /// The room pays down copies of its costs, so what was paid must be kept apart.
    virtual bool KeepsPaidPart() const { return false; }

    engine::Ref<RoomUpgrader> roomUpgrader;
    std::vector<engine::Ref<Furniture>> furnitureItems;

    DESIGNER_FIELDS_WITH(BaseObject, roomUpgrader)
};
