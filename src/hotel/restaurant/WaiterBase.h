#pragma once

#include <vector>

#include "characters/items/ItemsHolderBase.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "progression/upgrades/staff/WaiterUpgrader.h"

class IHotelSession;
class ItemsHolderBase;
class Waiter;

/// A waiter's home in the restaurant: where the waiter is made and waits, the dish shelves and the bin it works
/// with, and the upgrader that hires it. The hire's level is kept under the station id.
class WaiterBase : public BaseObject {
public:
    /// Called by the restaurant for each station.
    void Initialize(engine::Ref<IHotelSession> session, const std::vector<engine::Ref<ItemsHolderBase>>& shelves,
                    engine::Ref<ItemsHolderBase> trashBin);

    engine::Ref<engine::Object> WaitPoint() const { return waitPoint; }
    engine::Ref<WaiterUpgrader> Upgrader() const { return upgrader; }
    engine::Ref<IHotelSession> Session() const { return session; }
    const std::vector<engine::Ref<ItemsHolderBase>>& FoodShelves() const { return foodShelves; }
    engine::Ref<ItemsHolderBase> Bin() const { return bin; }
    /// The data the upgrader was given; empty before Initialize.
    const WaiterUpgrader::WaiterUpgradeData& Data() const { return upgradeData; }
    /// Empty until hired.
    engine::Ref<::Waiter> Waiter() const;

private:
    engine::Ref<engine::Object> waitPoint;
    engine::Ref<WaiterUpgrader> upgrader;

    engine::Ref<IHotelSession> session;
    std::vector<engine::Ref<ItemsHolderBase>> foodShelves;
    engine::Ref<ItemsHolderBase> bin;
    WaiterUpgrader::WaiterUpgradeData upgradeData;

    DESIGNER_FIELDS_WITH(BaseObject, waitPoint, upgrader)
};
