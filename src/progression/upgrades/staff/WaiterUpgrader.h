#pragma once

#include <string_view>
#include <vector>

#include "progression/upgrades/staff/StaffUpgrader.h"

class Waiter;
class WaiterBase;

/// Hires a restaurant's waiter with its station's first paid level and makes it faster and able to carry more with
/// every further one.
class WaiterUpgrader : public StaffUpgrader {
public:
    static constexpr std::string_view kWaiterAddress = "Waiter";

    struct WaiterUpgradeData : BaseUpgradeData {
        /// Entry k - 1 applies at level k.
        std::vector<float> speedByLevel;
        /// The most dishes carried at once.
        std::vector<int> capacityByLevel;
    };

    /// Only waiter data will do.
    void Initialize(const BaseUpgradeData& upgradeData) override;
    void Initialize(const WaiterUpgradeData& upgradeData);

    engine::Ref<::Waiter> Waiter() const { return waiter; }

protected:
    engine::Ref<engine::Object> Worker() const override;
    void MakeWorker(const engine::Template& prefab) override;
    void LevelWorker(bool useVfx) override;
    void ApplySpeedScaler() override;
    void SaveLevel() override;
    void AnnounceWorker() override;

private:
    engine::Ref<WaiterBase> waiterBase;
    WaiterUpgradeData waiterData;
    engine::Ref<::Waiter> waiter;
};
