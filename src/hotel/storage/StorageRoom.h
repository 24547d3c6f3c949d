#pragma once

#include <vector>

#include "core/money/Cost.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/parts/IHotelPart.h"
#include "progression/upgrades/RoomUpgrader.h"

class StorageShelf;
class SupplierBase;

/// The room of the endless item shelves, the bin and the suppliers' stations. It opens free when the scene marks it
/// so; otherwise its price is out of reach, and the tutorial opens it.
class StorageRoom : public BaseObject, public IHotelPart {
public:
    /// The price of a room that is not open by default: never paid, only opened by the tutorial.
    static constexpr float kLockedPrice = 100500;

    void Initialize(engine::Ref<IHotelSession> session) override;
    /// One level up, as a purchase, the way the tutorial opens it.
    void ForceUnlock();

    bool IsUnlocked() const;
    engine::Ref<engine::Object> CenterPoint() const { return centerPoint; }
    engine::Ref<RoomUpgrader> Upgrader() const { return upgrader; }
    /// Inactive ones included, in scene order.
    const std::vector<engine::Ref<StorageShelf>>& Shelves() const { return shelves; }
    const std::vector<engine::Ref<SupplierBase>>& Suppliers() const { return suppliers; }

private:
    engine::Ref<RoomUpgrader> upgrader;
    bool isUnlcokedByDefault = false;
    engine::Ref<engine::Object> centerPoint;

    std::vector<Cost> costs;
    std::vector<engine::Ref<StorageShelf>> shelves;
    std::vector<engine::Ref<SupplierBase>> suppliers;

    DESIGNER_FIELDS_WITH(BaseObject, upgrader, isUnlcokedByDefault, centerPoint)
};
