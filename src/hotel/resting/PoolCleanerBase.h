#pragma once

#include <vector>

#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "progression/upgrades/BaseUpgrader.h"

class IHotelSession;
class PoolCleaner;

/// What a pool cleaner's station asks of its upgrader: the cleaner it hired, none before.
class IPoolCleanerUpgrader {
public:
    virtual engine::Ref<PoolCleaner> Cleaner() const = 0;

protected:
    ~IPoolCleanerUpgrader() = default;
};

/// A pool cleaner's station at a rest venue: its home point and the upgrader that hires and levels the cleaner. The
/// hire's level is kept under the station id.
class PoolCleanerBase : public BaseObject {
public:
    /// What the station hands its upgrader at load.
    struct UpgradeData : BaseUpgrader::BaseUpgradeData {
        /// Entry k - 1 applies at level k.
        std::vector<float> speedByLevel;
        /// Fills a second of a dirt spot.
        std::vector<float> cleaningSpeedByLevel;
    };

    /// Called by the venue for each station.
    void Initialize(engine::Ref<IHotelSession> session);

    engine::Ref<engine::Object> CleanerWaitPoint() const { return cleanerWaitPoint; }
    engine::Ref<BaseUpgrader> CleanerUpgrader() const { return upgrader; }
    const UpgradeData& Data() const { return upgradeData; }
    /// Empty until hired.
    engine::Ref<PoolCleaner> Cleaner() const;

private:
    engine::Ref<engine::Object> cleanerWaitPoint;
    engine::Ref<BaseUpgrader> upgrader;
    UpgradeData upgradeData;

    DESIGNER_FIELDS_WITH(BaseObject, cleanerWaitPoint, upgrader)
};
