#pragma once

#include <vector>

#include "characters/items/ItemsHolderBase.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "progression/upgrades/BaseUpgrader.h"

class IHotelSession;
class ItemsHolderBase;
class Waiter;

/// What a waiter's station asks of its upgrader: the waiter it hired, none before.
class IWaiterUpgrader {
public:
    virtual engine::Ref<::Waiter> Waiter() const = 0;

protected:
    ~IWaiterUpgrader() = default;
};

/// A waiter's home in the restaurant: where the waiter is made and waits, the dish shelves and the bin it works
/// with, and the upgrader that hires it. The hire's level is kept under the station id.
class WaiterBase : public BaseObject {
public:
    /// What the station hands its upgrader at load.
    struct UpgradeData : BaseUpgrader::BaseUpgradeData {
        /// Entry k - 1 applies at level k.
        std::vector<float> speedByLevel;
        std::vector<int> capacityByLevel;
    };

    /// Called by the restaurant for each station.
    void Initialize(engine::Ref<IHotelSession> session, const std::vector<engine::Ref<ItemsHolderBase>>& shelves,
                    engine::Ref<ItemsHolderBase> trashBin);

    engine::Ref<engine::Object> WaitPoint() const { return waitPoint; }
    engine::Ref<BaseUpgrader> Upgrader() const { return upgrader; }
    const std::vector<engine::Ref<ItemsHolderBase>>& FoodShelves() const { return foodShelves; }
    engine::Ref<ItemsHolderBase> Bin() const { return bin; }
    /// The data the upgrader was given; empty before Initialize.
    const UpgradeData& Data() const { return upgradeData; }
    /// Empty until hired.
    engine::Ref<::Waiter> Waiter() const;

private:
    engine::Ref<engine::Object> waitPoint;
    engine::Ref<BaseUpgrader> upgrader;

    std::vector<engine::Ref<ItemsHolderBase>> foodShelves;
    engine::Ref<ItemsHolderBase> bin;
    UpgradeData upgradeData;

    DESIGNER_FIELDS_WITH(BaseObject, waitPoint, upgrader)
};
