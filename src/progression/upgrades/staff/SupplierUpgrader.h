#pragma once

#include <vector>

#include "progression/upgrades/staff/StaffUpgrader.h"

class Supplier;
class SupplierBase;

/// Hires a storage room's supplier with its station's first paid level and makes it faster and able to carry more with
/// every further one.
class SupplierUpgrader : public StaffUpgrader {
public:
    static constexpr std::string_view kSupplierAddress = "Supplier";

    struct SupplierUpgradeData : BaseUpgradeData {
        /// Entry k - 1 applies at level k.
        std::vector<float> speedByLevel;
        /// The most items carried at once.
        std::vector<int> capacityByLevel;
    };

    /// Only supplier data will do.
    void Initialize(const BaseUpgradeData& upgradeData) override;
    void Initialize(const SupplierUpgradeData& upgradeData);

    engine::Ref<Supplier> Sup() const { return sup; }

protected:
    engine::Ref<engine::Object> Worker() const override;
    void MakeWorker(const engine::Template& prefab) override;
    void LevelWorker(bool useVfx) override;
    void ApplySpeedScaler() override;
    void SaveLevel() override;
    void AnnounceWorker() override;

private:
    engine::Ref<SupplierBase> supplierBase;
    SupplierUpgradeData supData;
    engine::Ref<Supplier> sup;
};
