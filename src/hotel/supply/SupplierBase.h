#pragma once

#include <string>
#include <vector>

#include "characters/items/ItemsHolderType.h"
#include "characters/items/TransferableItemType.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/storage/TrashBin.h"
#include "progression/upgrades/staff/SupplierUpgrader.h"

class IHotelSession;
class StorageShelf;

/// A supplier's station in a storage room: its home point, the kinds its supplier carries, the room's bin and shelves,
/// and the upgrader that hires the supplier and levels it. The hire's level is kept under the station id.
class SupplierBase : public BaseObject {
public:
    /// Called by the storage room for each station in it.
    void Initialize(engine::Ref<IHotelSession> session, const std::vector<engine::Ref<StorageShelf>>& shelves);

    engine::Ref<engine::Object> WaitPoint() const { return waitPoint; }
    engine::Ref<SupplierUpgrader> Upgrader() const { return upgrader; }
    const std::vector<TransferableItemType>& SupplyItemTypes() const { return supplyItemsTypes; }
    engine::Ref<TrashBin> Bin() const { return bin; }
    const std::vector<engine::Ref<StorageShelf>>& Shelves() const { return shelves; }
    /// The key of the station's supplier record in older saves: the id and the number of its holder kind.
    std::string PrefsId() const;
    /// The data the upgrader was given; empty before Initialize.
    const SupplierUpgrader::SupplierUpgradeData& Data() const { return upgradeData; }
    /// The hotel's session, for the supplier; empty before Initialize.
    engine::Ref<IHotelSession> Session() const { return session; }

private:
    void MoveOldRecord(GameData& data) const;

    engine::Ref<engine::Object> waitPoint;
    engine::Ref<SupplierUpgrader> upgrader;
    ItemsHolderType supplyItemType = ItemsHolderType::None;
    std::vector<TransferableItemType> supplyItemsTypes;
    engine::Ref<TrashBin> bin;

    std::vector<engine::Ref<StorageShelf>> shelves;
    SupplierUpgrader::SupplierUpgradeData upgradeData;
    engine::Ref<IHotelSession> session;

    DESIGNER_FIELDS_WITH(BaseObject, waitPoint, upgrader, supplyItemType, supplyItemsTypes, bin)
};
