#pragma once

#include <vector>

#include "hotel/parts/IUpgrader.h"

class Cost;
class Reception;

/// Hires receptionists: level k means receptionists 1 to k are hired, and each level it reaches, replayed at load or
/// bought, calls Reception::AddConcierge with that desk.
class IReceptionUpgrader : public virtual IUpgrader {
public:
    /// `costs` are the saved record's, paid down by the pad; they must outlive the upgrader.
    virtual void Initialize(Reception& target, int level, std::vector<Cost>& costs) = 0;

protected:
    ~IReceptionUpgrader() = default;
};
