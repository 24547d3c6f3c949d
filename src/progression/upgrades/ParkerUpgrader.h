#pragma once

#include "engine/Engine.h"
#include "progression/upgrades/BaseUpgrader.h"

class Parker;
class ParkerBase;

/// Hires the attendant of a parking or a bar with its single level: the attendant is made from its template at the
/// station's wait point. The hire is recorded as an unlocked item under the station's id, which is what the station
/// and the income of hotels left behind read back.
class ParkerUpgrader : public BaseUpgrader {
public:
    bool IsFullyUpgraded() const override { return currentLevel > 0; }
    void Initialize(const BaseUpgradeData& upgradeData) override;
    void Upgrade(bool isImmediate, bool force) override;

    engine::Ref<::Parker> Parker() const { return parker; }

protected:
    void UpgradeActions(bool isImmediate, bool force) override;

private:
    engine::Task<> LoadWorker();
    void SpawnWorker();

    engine::Template workerPrefab;
    engine::Ref<ParkerBase> parckerBase;
    engine::Ref<::Parker> parker;
    engine::Template prefab;
    bool wasLastUpgradeForce = false;

    DESIGNER_FIELDS_WITH(BaseUpgrader, workerPrefab)
};
