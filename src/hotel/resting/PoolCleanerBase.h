#pragma once

#include <vector>

#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "progression/upgrades/staff/PoolCleanerUpgrader.h"

class IHotelSession;
class PoolCleaner;

/// A pool cleaner's station at a rest venue: its home point and the upgrader that hires and levels the cleaner. The
/// hire's level is kept under the station id.
class PoolCleanerBase : public BaseObject {
public:
    /// Called by the venue for each station.
    void Initialize(engine::Ref<IHotelSession> session);

    engine::Ref<engine::Object> CleanerWaitPoint() const { return cleanerWaitPoint; }
    engine::Ref<PoolCleanerUpgrader> CleanerUpgrader() const { return upgrader; }
    engine::Ref<IHotelSession> Session() const { return session; }
    const ::CleanerUpgrader::CleanerUpgradeData& Data() const { return upgradeData; }
    /// Empty until hired.
    engine::Ref<PoolCleaner> Cleaner() const;

private:
    engine::Ref<engine::Object> cleanerWaitPoint;
    engine::Ref<PoolCleanerUpgrader> upgrader;
    engine::Ref<IHotelSession> session;
    ::CleanerUpgrader::CleanerUpgradeData upgradeData;

    DESIGNER_FIELDS_WITH(BaseObject, cleanerWaitPoint, upgrader)
};
