#pragma once

#include <string>

#include "progression/upgrades/staff/CleanerUpgrader.h"
#include "progression/upgrades/staff/StaffUpgrader.h"

class PoolCleaner;
class PoolCleanerBase;

/// Hires a rest venue's attendant with its station's first paid level and makes it faster and quicker at cleaning
/// with every further one.
class PoolCleanerUpgrader : public StaffUpgrader {
public:
    /// Only cleaner data will do.
    void Initialize(const BaseUpgradeData& upgradeData) override;
    void Initialize(const CleanerUpgrader::CleanerUpgradeData& upgradeData);

    engine::Ref<PoolCleaner> Cleaner() const { return cleaner; }
    engine::Ref<engine::Object> WaitPoint() const;

protected:
    engine::Ref<engine::Object> Worker() const override;
    void MakeWorker(const engine::Template& prefab) override;
    void LevelWorker(bool useVfx) override;
    void ApplySpeedScaler() override;
    void SaveLevel() override;
    void AnnounceWorker() override;

private:
    engine::Template cleanerAsset;

    engine::Ref<PoolCleanerBase> cleanerBase;
    CleanerUpgrader::CleanerUpgradeData cleanerData;
    engine::Ref<PoolCleaner> cleaner;

    DESIGNER_FIELDS_WITH(BaseUpgrader, cleanerAsset)
};
