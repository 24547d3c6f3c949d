#pragma once

#include <vector>

#include "progression/upgrades/staff/StaffUpgrader.h"

class Cleaner;
class CleanerBasePoint;

/// Hires a hallway's cleaner with its station's first paid level and makes it faster and quicker at cleaning with
/// every further one. The station shows its locked look until the hire.
class CleanerUpgrader : public StaffUpgrader {
public:
    static constexpr std::string_view kCleanerAddress = "Cleaner";

    struct CleanerUpgradeData : BaseUpgradeData {
        /// Entry k - 1 applies at level k.
        std::vector<float> speedByLevel;
        /// The cleaner's rate on a dirt spot.
        std::vector<float> cleaningTimeByLevel;
    };

    void OnCreate() override;

    /// Only cleaner data will do.
    void Initialize(const BaseUpgradeData& upgradeData) override;
    void Initialize(const CleanerUpgradeData& upgradeData);

    engine::Ref<::Cleaner> Cleaner() const { return cleaner; }
    engine::Ref<engine::Object> WaitPoint() const;
    engine::Ref<Hallway> ParentSection() const { return ApartmentZone(); }

protected:
    engine::Ref<engine::Object> Worker() const override;
    void MakeWorker(const engine::Template& prefab) override;
    void LevelWorker(bool useVfx) override;
    void ApplySpeedScaler() override;
    void SaveLevel() override;
    void AnnounceWorker() override;
    void ShowHired() override { ShowHiredLook(true); }

private:
    void ShowHiredLook(bool isHired);

    std::vector<engine::Ref<engine::Object>> itemsToEnable;
    std::vector<engine::Ref<engine::Object>> itemsToDisable;

    engine::Ref<CleanerBasePoint> cleanerBase;
    CleanerUpgradeData cleanerData;
    engine::Ref<::Cleaner> cleaner;

    DESIGNER_FIELDS_WITH(BaseUpgrader, itemsToEnable, itemsToDisable)
};
