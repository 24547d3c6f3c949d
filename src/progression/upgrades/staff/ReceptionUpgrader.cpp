/*
 * Turns each reception level into one more receptionist at the desk, using the level number itself
 * as the ConciergeId. A paid level is also recorded and announced, while a forced one only places
 * the receptionist.
 */
#include "progression/upgrades/staff/ReceptionUpgrader.h"

#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "hotel/reception/Reception.h"

void ReceptionUpgrader::Initialize(Reception& target, int level, std::vector<Cost>& costs) {
    reception = target;
    BaseUpgradeData upgradeData;
    upgradeData.target = target;
    upgradeData.level = level;
    // Only the address is passed on, so the caller's list has to outlive its use here.
    upgradeData.costs = &costs;
    BaseUpgrader::Initialize(upgradeData);
}

// A missing cost list counts as zero rows, which makes level 0 already full.
bool ReceptionUpgrader::IsFullyUpgraded() const { return currentLevel >= (data.costs ? std::ssize(*data.costs) : 0); }

void ReceptionUpgrader::UpgradeActions(bool /*isImmediate*/, bool force) {
    if (!reception) return;
    const auto desk = static_cast<ConciergeId>(currentLevel);
    if (force) {
        reception->AddConcierge(desk);
        return;
    }
    // As the session's hire does: recorded, at the desk, and saved with the next write.
    GameData& gameData = session->Data();
    gameData.UnlockConcierge(desk);
    reception->AddConcierge(desk);
    gameData.Dirty();
    Emit(StaffEvent(this));
}
