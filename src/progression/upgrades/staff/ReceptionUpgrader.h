/*
 * Joins the general upgrader to the interface the reception works with, forwarding the calls that
 * both bases declare to BaseUpgrader.
 */
#pragma once

#include "hotel/parts/IReceptionUpgrader.h"
#include "progression/upgrades/BaseUpgrader.h"

/// Hires the reception's staff receptionists: level k means receptionists 1 to k are at their desks.
class ReceptionUpgrader : public BaseUpgrader, public IReceptionUpgrader {
public:
    using BaseUpgrader::Initialize;
    void Initialize(Reception& target, int level, std::vector<Cost>& costs) override;

    bool IsFullyUpgraded() const override;
    int Level() const override { return BaseUpgrader::Level(); }
    void CheckUpgradeLimited(bool isInitial) override { BaseUpgrader::CheckUpgradeLimited(isInitial); }
    void ForceFullUpgrade() override { BaseUpgrader::ForceFullUpgrade(); }
    void Deinitialize() override { BaseUpgrader::Deinitialize(); }

protected:
    // Adds only the receptionist of the current level, so reaching level 3 takes a call at each of
    // levels 1, 2 and 3.
    void UpgradeActions(bool isImmediate, bool force) override;

private:
    // Set by the typed Initialize; while it is empty, UpgradeActions does nothing.
    engine::Ref<Reception> reception;
};
